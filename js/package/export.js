export default createLunari;

/* SPDX-License-Identifier: MIT */
/* LUNARI_API marks the functions liblunari exports. The library is built
 * with hidden visibility by default, so that only what carries this mark is
 * part of its ABI (the list in packaging/liblunari2/symbols). */
#ifndef LUNARI_EXPORT_H
#define LUNARI_EXPORT_H

#if defined(__GNUC__) || defined(__clang__)
#define LUNARI_API __attribute__((visibility("default")))
#else
#define LUNARI_API
#endif

#endif

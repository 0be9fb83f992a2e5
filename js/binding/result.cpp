// SPDX-License-Identifier: MIT
// lunari_js_result, lunari_js_result_size: where the last call's rows lie
// in the WebAssembly memory, and how many doubles they hold;
// lunari_js_text, lunari_js_text_size: the same for the last text, in
// bytes of UTF-8. The module reads them before its next call.
// lunari_js_layout: the rows' field names (records.hpp's layout_names), a
// NUL-terminated string the module reads once.
#include <emscripten/emscripten.h>

#include "records.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE const double* lunari_js_result() {
    return lunari_js::result().data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_result_size() {
    return static_cast<int>(lunari_js::result().size());
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lunari_js_text() {
    return lunari_js::text_result().data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_text_size() {
    return static_cast<int>(lunari_js::text_result().size());
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lunari_js_layout() { return lunari_js::layout_names(); }

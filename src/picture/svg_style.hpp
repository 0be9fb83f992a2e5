// SPDX-License-Identifier: MIT
// svg_style: the colours and text styles both pictures share, as one
// <style> element (no external fonts: the generic sans-serif family).
// Lit part #f3efd9 (relative luminance 0.86), dark part #262b36 (0.024),
// on a night-blue page.
#ifndef LUNARI_PICTURE_SVG_STYLE_HPP
#define LUNARI_PICTURE_SVG_STYLE_HPP

namespace lunari {

inline constexpr char kSvgStyle[] =
    "<style>"
    "text{font-family:sans-serif;fill:#d9dde7}"
    ".disc{fill:#262b36;stroke:#6c7385;stroke-width:.5}"
    ".lit{fill:#f3efd9}"
    ".ring{fill:none;stroke:#e5484d;stroke-width:1.6}"
    ".key-dark{fill:#262b36;stroke:#6c7385;stroke-width:.5}"
    ".key-lit{fill:#f3efd9}"
    ".n{font-size:7px;fill:#8b93a7}"
    ".p{font-size:6.5px;text-anchor:middle}"
    ".m{font-size:13px;font-weight:bold}"
    ".w{font-size:7px;text-anchor:middle;fill:#8b93a7}"
    ".h{font-size:16px;font-weight:bold}"
    ".k{font-size:8px}"
    "</style>";

}  // namespace lunari

#endif

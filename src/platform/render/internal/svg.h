/*
 * Reads one attribute out of an SVG's text by plain search, without parsing the XML.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace platform {

/// An attribute of an SVG's root element; empty if it has none.
inline std::string SvgAttribute(std::string_view svg, std::string_view name) {
  std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
  root = root.substr(0, root.find('>'));
  const std::string opening = std::string(name) + '=';
  for (size_t at = root.find(opening, 1); at != root.npos; at = root.find(opening, at + 1)) {
    const std::string_view quoted = root.substr(at + opening.size());
    // Whitespace must come before the name, so `width` does not match inside `stroke-width=`;
    // searching from 1 keeps `at - 1` in range.
    if (!std::isspace(static_cast<unsigned char>(root[at - 1])) || quoted.empty()) continue;
    return std::string(quoted.substr(1, quoted.find(quoted[0], 1) - 1));
  }
  return {};
}

}  // namespace platform

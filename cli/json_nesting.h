#pragma once
// How deep the arrays and objects of a JSON text nest, told without parsing it, so that a text
// nested too deep need never be parsed (a parser keeps a frame for every open level).
#include <cstddef>
#include <string_view>

namespace zerocorda {

// Whether more than `limit` arrays and objects are open at some point of `text`, brackets and
// braces inside strings not counted. For a text that is not JSON the count is of the same
// brackets and braces, as far as strings can be told apart.
bool NestsDeeperThan(std::string_view text, std::size_t limit);

}  // namespace zerocorda

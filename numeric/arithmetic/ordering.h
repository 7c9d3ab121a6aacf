#pragma once
// The outcome of an exact comparison, on every backend.

namespace zerocorda {

enum class Ordering { kLess, kEqual, kGreater, kUnordered };

}  // namespace zerocorda

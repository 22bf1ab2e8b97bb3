#pragma once

#include <cstdlib>
#include <memory>

// A reply of the X server, which xcb hands over to be freed with free().
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

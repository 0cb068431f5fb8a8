#pragma once
#include <stdexcept>
#include <string>

namespace vz::images {

// Base of every error the picture codecs raise; what() is the codec's own text.
class ImageError : public std::runtime_error {
public:
    explicit ImageError(const std::string& msg) : std::runtime_error(msg) {}
};

}  // namespace vz::images

// The framework's error classes that controls raise and screens may catch:
// the base class, conversion errors (a text that is not a number, a date or
// a Boolean) and list index errors. Plain C++: the headless cell store of the
// grid raises them too.
#pragma once
#include <stdexcept>
#include <string>

namespace vz {

// The base of the framework's errors; its message is shown as it stands.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not convert: "'abc' is not a valid integer value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An index outside a list: "List index out of bounds (7)".
class EListError : public Exception {
public:
    using Exception::Exception;
    static EListError outOfBounds(int index) {
        return EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
};

}  // namespace vz

#pragma once
// A byte stream over memory, the one stream kind the picture codecs use:
// reading files, resources and picture data all go through it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vz::images {

class TMemoryStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<uint8_t> data) : data_(std::move(data)) {}
    TMemoryStream(const uint8_t* p, size_t n) : data_(p, p + n) {}

    // Reads up to n bytes; returns how many were read (fewer at the end).
    size_t Read(void* dst, size_t n) {
        size_t avail = pos_ < data_.size() ? data_.size() - pos_ : 0;
        size_t k = std::min(n, avail);
        if (k) std::memcpy(dst, data_.data() + pos_, k);
        pos_ += k;
        return k;
    }
    // Reads one byte; false at the end.
    bool ReadByte(uint8_t& b) { return Read(&b, 1) == 1; }
    void Write(const void* src, size_t n) {
        if (pos_ + n > data_.size()) data_.resize(pos_ + n);
        if (n) std::memcpy(data_.data() + pos_, src, n);
        pos_ += n;
    }
    void WriteByte(uint8_t b) { Write(&b, 1); }
    // Moves from the current position; the position stays within 0..Size.
    void Seek(int64_t delta) {
        int64_t p = static_cast<int64_t>(pos_) + delta;
        if (p < 0) p = 0;
        if (p > static_cast<int64_t>(data_.size())) p = static_cast<int64_t>(data_.size());
        pos_ = static_cast<size_t>(p);
    }
    size_t Position() const { return pos_; }
    void SetPosition(size_t p) { pos_ = std::min(p, data_.size()); }
    size_t Size() const { return data_.size(); }
    size_t Remaining() const { return data_.size() - pos_; }
    const std::vector<uint8_t>& Data() const { return data_; }
    std::vector<uint8_t> TakeData() {
        pos_ = 0;
        return std::move(data_);
    }

private:
    std::vector<uint8_t> data_;
    size_t pos_ = 0;
};

// The largest picture file read: far above any badge, shirt or background.
inline constexpr size_t kMaxPictureFileSize = size_t{64} << 20;
enum class FileRead { Ok, CannotOpen, TooLarge };
// Reads a whole regular file of at most kMaxPictureFileSize bytes. A folder,
// a device or a pipe cannot be opened (and is never waited on); a larger file
// is refused before anything is read.
FileRead ReadPictureFile(const std::string& path, std::vector<uint8_t>& out);
// The same; false when it was not read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& data);
// A whole file as a stream; an ImageError "Cannot open file" when it cannot
// be read, or "... is too large for a picture" past the size limit.
TMemoryStream ReadStreamFile(const std::string& path);
// Writes a whole stream to a file; an ImageError "Cannot create file" when it
// cannot be written.
void WriteStreamFile(const std::string& path, const TMemoryStream& s);

}  // namespace vz::images

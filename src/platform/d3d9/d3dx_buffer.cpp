/*
 * FromText builds a buffer from text, copying the characters and adding a NUL, so GetBufferSize
 * counts the terminator. If memory runs out, it returns null instead of throwing.
 */
#include "d3dx_buffer.h"

#include <new>

namespace kd3d9 {

Buffer* Buffer::FromText(const std::string& text) {
    Buffer* buffer = new (std::nothrow) Buffer();
    if (buffer == nullptr) return nullptr;
    try {
        buffer->bytes_.assign(text.begin(), text.end());
        buffer->bytes_.push_back('\0');
    } catch (const std::bad_alloc&) {
        delete buffer;
        return nullptr;
    }
    return buffer;
}

LPVOID Buffer::GetBufferPointer() {
    return bytes_.data();
}

DWORD Buffer::GetBufferSize() {
    return static_cast<DWORD>(bytes_.size());
}

}  // namespace kd3d9

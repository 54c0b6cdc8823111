#pragma once
// ID3DXBuffer: a counted block of bytes; the effect loader fills it with
// NUL-terminated compiler text.
#include <string>
#include <vector>

#include "com_object.h"
#include "d3dx9.h"

namespace kd3d9 {

class Buffer final : public ComObject<ID3DXBuffer> {
public:
    // `text` plus a terminating NUL; null when memory runs out.
    static Buffer* FromText(const std::string& text);

    LPVOID STDMETHODCALLTYPE GetBufferPointer() override;
    DWORD STDMETHODCALLTYPE GetBufferSize() override;

private:
    Buffer() = default;
    ~Buffer() override = default;

    std::vector<char> bytes_;
};

}  // namespace kd3d9

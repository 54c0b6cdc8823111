#pragma once
// Releasing the back-end's COM references.

// Releases a counted reference and empties its slot.
template <typename T>
void ReleaseAndNull(T*& p) {
    if (p != nullptr) {
        p->Release();
        p = nullptr;
    }
}

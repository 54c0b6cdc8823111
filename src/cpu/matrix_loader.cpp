// Fast reading of the matrix values with the exact outcome of the "%f " scan.
//
// The file is read front to back through a buffer of fixed size, so that
// memory stays bounded by the matrix however much text follows. A value in the plain
// form that the generator and most editors write (optional sign, digits,
// optional fraction and exponent, then white space or the end) is converted
// here, correctly rounded like the scan's own conversion. Anything else is
// handed to fscanf itself at that very offset, and reading goes on from
// wherever the scan left the stream, so that unusual text (inf, nan, hex
// numbers, partial numbers, stray characters) behaves exactly as the scan
// makes it behave.
#include "cpu/matrix_loader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

// The white space of the C locale: what the scan's directives skip.
inline bool IsScanSpace(unsigned char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

inline bool IsDigit(unsigned char ch) {
    return static_cast<unsigned char>(ch - '0') < 10;
}

// Longer tokens go to the scan: it keeps them from overflowing or
// underflowing the conversion here.
constexpr std::ptrdiff_t kMaxPlainToken = 40;

// Converts the plain number that starts at `p` and returns the end of it,
// or null when the text there is anything else (the scan then decides).
const char* ConvertPlain(const char* p, const char* end, float& value) {
    const char* start = p;
    bool negative = false;
    if (*p == '-' || *p == '+') {
        negative = *p == '-';
        ++p;
    }
    const char* digits = p;
    // Short integers, the generator's values: exact without conversion.
    std::uint32_t small = 0;
    while (p < end && IsDigit(*p) && p - digits < 8)
        small = small * 10 + static_cast<std::uint32_t>(*p++ - '0');
    if (p > digits && p - digits < 8 && (p == end || IsScanSpace(*p))) {
        const float magnitude = static_cast<float>(small);
        value = negative ? -magnitude : magnitude;
        return p;
    }
    p = digits;
    // General decimal form: digits, fraction, exponent.
    std::ptrdiff_t mantissaDigits = 0;
    while (p < end && IsDigit(*p)) ++p, ++mantissaDigits;
    if (p < end && *p == '.') {
        ++p;
        while (p < end && IsDigit(*p)) ++p, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return nullptr;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '-' || *p == '+')) ++p;
        const char* expDigits = p;
        while (p < end && IsDigit(*p)) ++p;
        if (p == expDigits) return nullptr;
    }
    if (p < end && !IsScanSpace(*p)) return nullptr;
    if (p - start > kMaxPlainToken) return nullptr;
    float magnitude = 0.0f;
    const std::from_chars_result r = std::from_chars(digits, p, magnitude, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != p) return nullptr;
    value = negative ? -magnitude : magnitude;
    return p;
}

template <class T>
void ScanWithStream(std::FILE* file, T* values, std::size_t count, float& temp) {
    for (std::size_t k = 0; k < count; ++k) {
        const int scanned = std::fscanf(file, "%f ", &temp);  // a failed scan keeps temp
        (void)scanned;
        values[k] = static_cast<T>(temp);
    }
}

// A fixed buffer over the file, read front to back: the unread text is
// [p, end), and `end` stands at file offset `endOffset`.
struct TextWindow {
    std::FILE* file = nullptr;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    const char* p = nullptr;
    char* end = nullptr;
    long endOffset = 0;
    bool atEnd = false;                 // the file has nothing more (or can't be read further)
    std::FILE* memoryStream = nullptr;  // the scan over the buffer, made when unusual text needs it
    char memoryStreamBuffer[64];
};

void CloseMemoryStream(TextWindow& w) {
    if (w.memoryStream) std::fclose(w.memoryStream);
    w.memoryStream = nullptr;
}

// Moves the unread text to the front of the buffer and fills the rest.
void Refill(TextWindow& w) {
    CloseMemoryStream(w);
    const std::size_t kept = static_cast<std::size_t>(w.end - w.p);
    std::memmove(w.buffer, w.p, kept);
    w.p = w.buffer;
    w.end = w.buffer + kept;
    const std::size_t wanted = w.capacity - kept;
    const std::size_t got = std::fread(w.end, 1, wanted, w.file);
    w.end += got;
    w.endOffset += static_cast<long>(got);
    // A short read is the end of the file or a read error; either way the
    // scan would find no more values there.
    if (got < wanted) w.atEnd = true;
}

// The scan takes the element at w.p from the file itself; reading goes on
// where it left the file. Returns false when the scan is stuck there (it
// fails without taking a character), so that every further element repeats
// `temp`, or when the file can't be positioned.
bool ScanFromFile(TextWindow& w, float& temp) {
    CloseMemoryStream(w);
    const long at = w.endOffset - static_cast<long>(w.end - w.p);
    if (std::fseek(w.file, at, SEEK_SET) != 0) return false;
    const int scanned = std::fscanf(w.file, "%f ", &temp);
    const long after = std::ftell(w.file);
    if (after < at || (scanned != 1 && after == at)) return false;
    w.p = w.end = w.buffer;
    w.endOffset = after;
    w.atEnd = false;
    return true;
}

// One element of unusual text at w.p, taken by the scan itself from a
// stream over the same bytes in the buffer (the same scanner as on the
// file, without a read from the file for every such value). Returns false
// as ScanFromFile does.
bool ScanUnusual(TextWindow& w, float& temp) {
    // The scan reads no further than the white space after the token: the
    // token and that delimiter must be in the buffer.
    const auto tokenEnd = [&w] {
        const char* q = w.p;
        while (q < w.end && !IsScanSpace(static_cast<unsigned char>(*q))) ++q;
        return q;
    };
    if (tokenEnd() == w.end && !w.atEnd && w.p != w.buffer) Refill(w);
    if (tokenEnd() == w.end && !w.atEnd) return ScanFromFile(w, temp);  // longer than the buffer
    if (!w.memoryStream) {
        w.memoryStream = fmemopen(w.buffer, static_cast<std::size_t>(w.end - w.buffer), "r");
        if (!w.memoryStream) return ScanFromFile(w, temp);
        // A seek drops the stream's buffer: keep it small.
        std::setvbuf(w.memoryStream, w.memoryStreamBuffer, _IOFBF, sizeof w.memoryStreamBuffer);
    }
    const long at = static_cast<long>(w.p - w.buffer);
    if (std::fseek(w.memoryStream, at, SEEK_SET) != 0) return ScanFromFile(w, temp);
    const int scanned = std::fscanf(w.memoryStream, "%f ", &temp);
    const long after = std::ftell(w.memoryStream);
    if (after < at || after > w.end - w.buffer || (scanned != 1 && after == at)) return false;
    w.p = w.buffer + after;
    return true;
}

template <class T>
void Scan(std::FILE* file, T* values, std::size_t count, float& temp, std::size_t bufferBytes) {
    if (count == 0) return;
    TextWindow w;
    w.file = file;
    w.endOffset = std::ftell(file);
    w.capacity = std::max<std::size_t>(bufferBytes, 2 * kMaxPlainToken);
    if (w.endOffset >= 0) w.buffer = static_cast<char*>(std::malloc(w.capacity));
    if (!w.buffer) {
        ScanWithStream(file, values, count, temp);
        return;
    }
    w.p = w.end = w.buffer;

    std::size_t k = 0;
    for (; k < count; ++k) {
        for (;;) {
            while (w.p < w.end && IsScanSpace(static_cast<unsigned char>(*w.p))) ++w.p;
            if (w.p < w.end || w.atEnd) break;
            Refill(w);
        }
        if (w.p == w.end) break;  // every further scan fails at the end of the file
        // A plain number is at most kMaxPlainToken long: have that much and
        // its delimiter in view, so that none is taken cut short.
        if (w.end - w.p <= kMaxPlainToken && !w.atEnd) Refill(w);
        float value;
        if (const char* next = ConvertPlain(w.p, w.end, value)) {
            temp = value;
            values[k] = static_cast<T>(temp);
            w.p = next;
            continue;
        }
        const bool goesOn = ScanUnusual(w, temp);
        values[k] = static_cast<T>(temp);
        if (!goesOn) {
            ++k;
            break;
        }
    }
    for (; k < count; ++k) values[k] = static_cast<T>(temp);
    CloseMemoryStream(w);
    std::free(w.buffer);
}

}  // namespace

void ScanMatrixValues(std::FILE* file, float* values, std::size_t count, float& temp,
                      std::size_t bufferBytes) {
    Scan(file, values, count, temp, bufferBytes);
}

void ScanMatrixValues(std::FILE* file, double* values, std::size_t count, float& temp,
                      std::size_t bufferBytes) {
    Scan(file, values, count, temp, bufferBytes);
}

// The adapter list as the application sees it, and the choice of the
// adapter that D3DADAPTER_DEFAULT means.
#include "kordane_adapters.h"

#include <cstdlib>

#include "egl_adapter.h"

namespace {

const char kVariable[] = "KORDANE_ADAPTER";

// The value as it can be shown in a message: short, printable, quoted.
std::string Shown(const char* value) {
    std::string shown = "\"";
    int n = 0;
    for (const char* p = value; *p != '\0'; ++p, ++n) {
        if (n == 40) {
            shown += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        shown += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return shown + "\"";
}

std::string Choices(size_t count) {
    if (count == 0) return "there is no graphics adapter";
    if (count == 1) return "the only adapter is 0";
    return "the adapters are 0 to " + std::to_string(count - 1);
}

// Plain decimal digits only: no sign, no spaces, nothing after them.
// Values too large for an int come back as -1 with `number` still true.
int ParseIndex(const char* value, bool& number) {
    number = *value != '\0';
    long long index = 0;
    for (const char* p = value; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') {
            number = false;
            return -1;
        }
        if (index <= 0x7FFFFFFF) index = index * 10 + (*p - '0');
    }
    return number && index <= 0x7FFFFFFF ? static_cast<int>(index) : -1;
}

}  // namespace

std::vector<KordaneAdapterInfo> KordaneListAdapters() {
    std::vector<KordaneAdapterInfo> adapters;
    int index = 0;
    for (const kd3d9::AdapterInfo& info : kd3d9::ListedAdapters())
        adapters.push_back(
            {index++, info.software, info.renderer, info.vendor, info.version, info.eglDriver});
    return adapters;
}

std::vector<std::string> KordaneAdapterProblems() {
    return kd3d9::AdapterProblems();
}

int KordaneChosenAdapter(std::string* reason) {
    if (reason != nullptr) reason->clear();
    const char* value = std::getenv(kVariable);
    if (value == nullptr) return 0;
    const size_t count = kd3d9::ListedAdapters().size();
    bool number = false;
    const int index = ParseIndex(value, number);
    if (number && index >= 0 && static_cast<size_t>(index) < count) return index;
    if (reason != nullptr)
        *reason = std::string(kVariable) + "=" + Shown(value) +
                  (number ? " names no adapter; " : " is not an adapter number; ") + Choices(count);
    return -1;
}

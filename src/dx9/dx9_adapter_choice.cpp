// The message of a failed CreateDevice, which may be the adapter choice's fault.
#include <string>

#include "dx9_adapter_choice.h"
#include "kordane_adapters.h"
#include "report/report.h"

std::string CreateDeviceFailureText() {
    std::string reason;
    if (KordaneChosenAdapter(&reason) >= 0)
        return "CreateDevice() failed! Window size equal to zero or no DirectX 9 installed.\nError nr: %d";
    // The reason quotes the user's value, which may hold percent signs.
    return "CreateDevice() failed! " + EscapeFormat(reason.c_str()) +
           " (kordane02 --list-adapters lists them).\nError nr: %d";
}

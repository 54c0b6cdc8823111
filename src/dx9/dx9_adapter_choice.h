#pragma once
// The message of a failed CreateDevice.
#include <string>

// The text Error shows when CreateDevice fails (its code goes to the %d):
// when KORDANE_ADAPTER names no adapter, that is the cause and the text says
// why; otherwise the usual text.
std::string CreateDeviceFailureText();

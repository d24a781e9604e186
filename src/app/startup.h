#pragma once
// The program's entry: identity, the splash for three seconds, then the main
// window, which it returns (the caller runs the message loop).

class frmsoftwaremain;

frmsoftwaremain* Main();

namespace startup {
// How long the splash stays, in milliseconds (tests shorten it).
extern int splashMilliseconds;
} // namespace startup

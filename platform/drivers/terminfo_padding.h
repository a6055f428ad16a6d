#pragma once
// Terminfo strings may ask for delays ("$<5>", "$<2*/>") for terminals that needed time
// after a command. Such a delay is a request to the library's output routine, not bytes for
// the terminal: written as they stand they show up on the screen as text.
#include <string>
#include <string_view>

// The capability without its delay requests. A "$<" that is not a well-formed request
// stays, as the terminfo library leaves it too.
std::string WithoutPadding(std::string_view capability);

#include "intro/intro_sequence.h"
#include "runtime/console_session.h"

int main() {
  runtime::ConsoleSession console;
  return intro::RunIntro();
}

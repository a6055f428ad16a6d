#pragma once
// The program's command line, its own path, its environment and the DOS version query,
// as the old runtime offered them.
#include <string>
#include <string_view>

namespace runtime {

// Keeps the command line for ParamCount/ParamStr; call once at the top of main.
void InitParams(int argc, char** argv);

// The number of parameters after the program name.
int ParamCount();

// Parameter n (1 to ParamCount); 0 gives the program's full path; any other n gives "".
std::string ParamStr(int n);

// The kernel's record of the running program's file (/proc/self/exe), "" where the system
// keeps none. Unlike argv[0], which the caller chose, it names the file that really runs.
std::string SelfExePath();

// The running program's full path: /proc/self/exe where the system has it, otherwise
// argv[0] made absolute, or looked up along PATH when it names no directory; "" when
// none of these finds it.
std::string ProgramPath();

// Where argv[0] names the program: made absolute when it names a directory, otherwise
// looked up along PATH; "" when PATH has no such file.
std::string LocateProgram(std::string_view argv0);

// The value of an environment variable, "" when it is not set.
std::string GetEnv(std::string_view name);

// The major version the DOS version query gives; 3 or more, so callers take the path
// that asks the system for the program's own name.
int DosMajorVersion();

}  // namespace runtime

// Any bytes read as a stored object of any type the program registers (windows, dialogs
// with their controls, menus, editors with their text, help pages, collections): the
// stream either gives an object that stores again without error, or an error status and
// nothing; never a crash, a leak or an allocation beyond what the bytes hold.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/objects/memory_stream.h"
#include "platform/objects/object.h"
#include "shell/register_all.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterAll();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemoryStream in(std::vector<std::uint8_t>(data, data + size));
  std::unique_ptr<TObject> object(in.Get());
  if (!in.Ok()) {
    if (object) std::abort();
    return 0;
  }
  if (!object) return 0;
  TMemoryStream out;
  out.Put(object.get());
  if (!out.Ok()) std::abort();
  return 0;
}

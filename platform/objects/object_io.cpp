// Get and Put: the type number that introduces every stored object.
#include "platform/objects/registry.h"
#include "platform/objects/stream.h"

namespace {

// Keeps the nesting count right on every way out of a load.
class TDepthGuard {
 public:
  explicit TDepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~TDepthGuard() { --depth_; }
  TDepthGuard(const TDepthGuard&) = delete;
  TDepthGuard& operator=(const TDepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

TObject* TStream::Get() {
  std::uint16_t type = ReadU16();
  if (!Ok() || type == 0) return nullptr;
  const TStreamRec* rec = FindStreamRec(type);
  if (!rec) {
    Error(stGetError, type);
    return nullptr;
  }
  if (getDepth_ >= MaxGetDepth) {
    Error(stGetError, type);
    return nullptr;
  }
  TDepthGuard guard(getDepth_);
  TObject* obj = rec->Load(*this);
  if (!Ok()) {
    delete obj;
    return nullptr;
  }
  if (!obj) Error(stGetError, type);  // a load that gives nothing without saying why
  return obj;
}

void TStream::Put(const TObject* obj) {
  if (!obj) {
    WriteU16(0);
    return;
  }
  const TStreamRec* rec = obj->GetStreamRec();
  if (!IsRegistered(rec)) {
    Error(stPutError, rec ? rec->ObjType : 0);
    return;
  }
  WriteU16(rec->ObjType);
  obj->Store(*this);
}

#pragma once
// Stream type registration: one record per type, one registration procedure per module.
#include <cstdint>

class TObject;
class TStream;

struct TStreamRec {
  std::uint16_t ObjType;           // the stored type number, never 0
  const char* Name;                // the type's name, for diagnostics
  TObject* (*Load)(TStream& s);    // reads the stored form; the stream's status says if it failed
};

// Registers rec (which must outlive the program: use a static). Registering a number
// twice, or the number 0, is a programming error: the program stops with a message.
void RegisterType(const TStreamRec& rec);
// The record registered under objType, or nullptr.
const TStreamRec* FindStreamRec(std::uint16_t objType);
// True when rec itself is the registered record of its number.
bool IsRegistered(const TStreamRec* rec);
// Forgets every registration (for tests that register afresh).
void ClearRegistrations();

#pragma once
// Stream type registration: one record per type, one registration procedure per module.
#include <cstdint>
#include <span>

class TObject;
class TStream;

struct TStreamRec {
  std::uint16_t ObjType;         // the stored type number, never 0
  const char* Name;              // the type's name, for diagnostics
  TObject* (*Load)(TStream& s);  // reads the stored form; the stream's status says if it failed
};

// A module's registration records, in the order the module registers them. Every module
// that stores objects exports one constant list of this kind from its register_*.h header.
using TStreamRecList = std::span<const TStreamRec* const>;

// Registers rec (which must outlive the program: use a static). Registering the same record
// again does nothing; another record under a number already taken, or the number 0, is a
// programming error: the program stops with a message naming the number.
void RegisterType(const TStreamRec& rec);
// RegisterType for every record of list, in its order.
void RegisterTypes(TStreamRecList list);
// The record registered under objType, or nullptr.
const TStreamRec* FindStreamRec(std::uint16_t objType);
// True when rec itself is the registered record of its number.
bool IsRegistered(const TStreamRec* rec);
// Forgets every registration (for tests that register afresh).
void ClearRegistrations();

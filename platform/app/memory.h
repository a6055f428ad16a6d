#pragma once
// The memory manager: a cap on the object heap that views and the framework's other heap
// objects share, and the low-memory test that ValidView uses.
//
// How memory is counted: every view made with new is charged its real size (sizeof of its
// dynamic type, through TView::operator new) to the heap account of platform/core/
// heap_account.h, and released when it is deleted. Nothing else is charged unless it asks
// to (HeapCharge / HeapRelease): not the editors' text buffers, not the groups' cached
// images, not collections and their items, not string contents. So the cap bounds the
// number and kind of views alive. A desktop of ten editor windows, one window of each
// accessory and a file dialog on a directory of a thousand files, built from views of
// this size, charges about 11 KiB of the 48 KiB the program allows (tests/app).
#include <cstddef>
#include <cstdint>

// The cap in 16-byte paragraphs; read once, by InitMemory (the program's constructor).
extern std::uint16_t MaxHeapSize;  // 40960 (640 KiB) by default
// Bytes that must stay free; less than this left is low memory.
constexpr std::size_t lowMemorySafetyPool = 4096;

// Takes MaxHeapSize as the cap from now on.
void InitMemory();
// Drops the cached images of every group of the application, so the next draw repaints
// from the views themselves.
void DoneMemory();
// True when fewer than lowMemorySafetyPool bytes are left under the cap.
bool LowMemory();
// Bytes left under the cap (0 when over it): the figure the memory indicator shows.
std::int32_t MemoryFreeBytes();
// The cap in bytes now in force.
std::size_t MemoryCapBytes();

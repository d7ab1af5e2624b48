// The process heap on huge pages, for a program that draws a chart or two and ends.
#pragma once

namespace host {

// Makes the heap grow in large steps whose two-megabyte stretches the kernel brings in as huge
// pages, and keeps freed memory in it, so that the megabyte or two of small blocks a chart
// takes costs a fault or two in place of hundreds. Call once, before the heap has grown (from a
// constructor that runs before those of static objects); a heap that cannot be arranged so is
// left as it is.
void UseHugeHeapPages();

}  // namespace host

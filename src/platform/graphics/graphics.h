// The retained segment-graphics layer: every public header in one, and where
// each role of the engine's graphics calls lives.
//
//   open / close / create a segment ........ OpenSegment, OpenSegmentByKey, CloseSegment, CreateSegment
//   delete by key or path .................. DeleteByKey, DeleteSegment
//   move "./*", copy, rename, include ...... MoveSegment, CopySegment, RenameSegment, IncludeSegment
//   bring to front, flush ................. BringToFront(ByKey), FlushContents
//   exists, owner, full path, aliases ...... SegmentExists, OwnerOf, FullPathOf, ExpandPath, DefineAlias
//   field n of a delimited string .......... ParseStringField
//   searches (pattern, contents, open) ..... Begin/Find/EndSegmentSearch, ...ContentsSearch, ...OpenSegmentSearch
//   is an attribute set locally ............ IsSetLocally ("windows", "marker size", ...)
//   attributes ............................. attributes.h: Set / Show / Unset each; ShowNet... for the value in effect
//   the visibility "option string" of a path ShowNetVisibilityOf (every kind with its value in effect)
//   colour index in effect ................. ShowNetColorIndex ("windows")
//   geometry ............................... InsertLine, InsertPolyline, InsertPolygon, InsertMarker, InsertText
//                                            (DepthForOrder gives z = (26000 - order) x 10)
//   text extent, point conversion ......... ComputeTextExtent, ComputeCoordinates
//   driver's word on a font ................ ShowFontInfo ("exists", "rotatable")
//   rotation, product, transformed points .. ComputeRotationMatrix, ComputeMatrixProduct, ComputeTransformedPoints
//   polygon normal ......................... ComputePolygonNormal
//   selection, hit key, next hit ........... ComputeSelection, ShowSelection, FindNextSelection
//   memory callbacks ....................... SetMemoryHooks
//   system options, reset .................. SetSystemOptions, ResetSystem
//   drivers, update display ................ BindImageDriver, BindMetafileDriver, BindPrinterDriver, UpdateDisplay
//   metafile write options ................. SetMetafileOptions ("write, name='dump'")
//   banded printing ........................ OpenPrinterOutput, BeginBandedOutput, SetPrinterBand, EndPrinterPage
//   the dump of a tree ..................... DumpTree
#pragma once

#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/gfx_memory.h"
#include "platform/graphics/graphics_types.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/option_string.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/selection.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/graphics/view_queries.h"

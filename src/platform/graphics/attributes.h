// Attributes of segments: set on the open segment, inherited by everything
// below it, read back ("show") and unset. Each attribute is stored only where
// it is set; the "net" calls answer the value in effect.
//
// Option texts follow the layer's one option syntax (option_string.h): items
// separated by commas, blanks around "=" ignored, keywords case-insensitive.
// A call on a failed open, or with a text that does not parse or names an
// unknown kind, records an error (FirstError) and changes nothing.
#pragma once

#include "platform/graphics/canvas_internal.h"
#include "platform/graphics/graphics_types.h"
#include "platform/graphics/matrix4.h"

#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// ---- visibility: "markers=on", "everything = on, markers = off", "faces=off",
// "text=on,lines=on,polygons=on". Kinds: edges, faces, lines (polylines),
// markers, text, windows, polygons (faces and edges), geometry (all but
// windows), everything. Settings merge with what the segment already has.
void SetVisibility(std::string_view options);
void SetVisibilityOf(std::string_view path, std::string_view options);
std::string ShowVisibility();  // what is set here, "" when nothing
std::string ShowVisibilityOf(std::string_view path);
// Every kind with the value in effect: "edges=on,faces=off,...".
std::string ShowNetVisibility();
std::string ShowNetVisibilityOf(std::string_view path);
void UnsetVisibility();

// ---- colour. By name: "window contrast = white", "markers=black",
// "face contrast=black", "lines=red, faces=R=1 G=0.5 B=0"; a kind without a
// value takes the next item's colour ("edges, lines = blue"); a bare colour
// colours all geometry. Kinds: those of visibility plus "face contrast" and
// "window contrast". By index: kinds as a list ("edges,lines,text, markers"),
// the index into the colour map in effect.
void SetColor(std::string_view options);
void SetColorByIndex(std::string_view kinds, double index);
void SetColorByIndexOf(std::string_view path, std::string_view kinds, double index);
void SetColorByValue(std::string_view kinds, const Rgb& rgb);
std::string ShowColor();
void UnsetColor();
// The colour-map index in effect for one kind ("windows"): the index it was
// set by, else the first map entry of its colour; false (and -1) when none.
bool ShowNetColorIndex(std::string_view kind, int32_t* index);
// The colour in effect for one kind as red, green and blue.
bool ShowNetColor(std::string_view kind, Rgb* rgb);

// ---- colour map: the colours that indices refer to (16 by default).
void SetColorMap(const std::vector<Rgb>& colors);
void SetColorMapOf(std::string_view path, const std::vector<Rgb>& colors);
// `count` triples of floats 0..1.
void SetColorMapByValue(int32_t count, const float* rgbTriples);
bool ShowColorMap(std::vector<Rgb>* colors);     // set here
bool ShowColorMapOf(std::string_view path, std::vector<Rgb>* colors);
std::vector<Rgb> ShowNetColorMap();
void UnsetColorMap();

// ---- lines, edges and faces. Line and edge patterns: "----" (solid), "- - "
// (dashed), "...." (dotted), "-.-." (dash-dot), "-..-.." (dash-dot-dot),
// "-- --" (long dash), or the words "solid", "dashed", "dotted", "dash dot",
// "invisible". Face patterns: "SOLID", "\" (one backslash), "//", "==", "||",
// "##", "<><>", "::", "[][]", "hollow". Weights: 1 is the thinnest line.
void SetLinePattern(std::string_view pattern);
void SetEdgePattern(std::string_view pattern);
void SetFacePattern(std::string_view pattern);
void SetLineWeight(double weight);
void SetEdgeWeight(double weight);
bool ShowLinePattern(std::string* pattern);
bool ShowEdgePattern(std::string* pattern);
bool ShowFacePattern(std::string* pattern);
bool ShowLineWeight(double* weight);
bool ShowEdgeWeight(double* weight);
void UnsetLinePattern();
void UnsetEdgePattern();
void UnsetFacePattern();
void UnsetLineWeight();
void UnsetEdgeWeight();

// ---- markers. Size 1 draws a marker 3% of its window's height across.
// Symbols: the names of the marker table (marker_table.h); others are refused.
void SetMarkerSize(double size);
void SetMarkerSymbol(std::string_view symbol);
bool ShowMarkerSize(double* size);
bool ShowMarkerSymbol(std::string* symbol);
double ShowNetMarkerSize();
std::string ShowNetMarkerSymbol();
void UnsetMarkerSize();
void UnsetMarkerSymbol();

// ---- text. Alignment: one or two of "<" ">" "*" (left, right, centre) and
// "^" "v" "*" (top, bottom, middle) in either order ("<v", "**", "*", "*>").
// Font: option items merged by name: "name=(sans serif,brooktondale)",
// "size = 31.850628 pt" (also "px" and "sru": a fraction of the window
// height), "size tolerance = 100%", "transforms=on", "rotation=follow path",
// "no rotation", "bold", "italic". Path: the baseline direction (screen
// axes, x right and y up; with "transforms=on" the modelling axes). Spacing:
// a factor of the advance between characters.
void SetTextAlignment(std::string_view alignment);
void SetTextFont(std::string_view options);
void SetTextPath(double x, double y, double z);
void SetTextSpacing(double spacing);
bool ShowTextAlignment(std::string* alignment);
std::string ShowTextFont();  // "" when none is set here
bool ShowTextPath(Vec3* path);
bool ShowTextSpacing(double* spacing);
std::string ShowNetTextAlignment();
std::string ShowNetTextFont();
Vec3 ShowNetTextPath();
void UnsetTextAlignment();
void UnsetTextFont();
void UnsetTextPath();
void UnsetTextSpacing();

// ---- windows: a sub-window of the parent's window, in its -1..1 units
// (left < right, bottom < top), its frame ("on"/"off") and pattern ("clear",
// or a face pattern, drawn in the "windows" colour over the "window
// contrast" colour, which also draws the frame).
void SetWindow(double left, double right, double bottom, double top);
void SetWindowOf(std::string_view path, double left, double right, double bottom, double top);
bool ShowWindow(double* left, double* right, double* bottom, double* top);
void UnsetWindow();
void SetWindowFrame(std::string_view onOff);
bool ShowWindowFrame(std::string* onOff);
void UnsetWindowFrame();
void SetWindowPattern(std::string_view pattern);
bool ShowWindowPattern(std::string* pattern);
void UnsetWindowPattern();

// ---- cameras. By volume: projection "stretched" maps x and y limits onto the
// window exactly; "orthographic" and "perspective" keep the aspect. By
// position: the eye, the point looked at, the up vector, the field seen at
// the target and the projection ("orthographic", "perspective",
// "stretched"). A larger z lies further from the viewer of a volume camera.
struct CameraSpec {
    Vec3 position{0, 0, -5};
    Vec3 target{0, 0, 0};
    Vec3 up{0, 1, 0};
    double width = 2, height = 2;
    std::string projection = "orthographic";
};
void SetCameraByVolume(std::string_view projection, double xmin, double xmax, double ymin, double ymax);
void SetCamera(const CameraSpec& camera);
bool ShowCamera(CameraSpec* camera);  // set here (a volume camera answered in position form)
CameraSpec ShowNetCamera();
// The camera in effect as projection and x and y limits of its field.
void ShowNetCameraVolume(std::string* projection, double* xmin, double* xmax, double* ymin, double* ymax);
// The field of the camera in effect as the window shows it: a field that is not "stretched" is
// widened to the window's aspect, as drawing does. False (0, 0) when the window has no extent.
bool ShowNetCameraField(double* width, double* height);
void UnsetCamera();
// "left" (the default: the viewer of the default camera looks along +z) or "right".
void SetHandedness(std::string_view handedness);
bool ShowHandedness(std::string* handedness);
void UnsetHandedness();

// ---- modelling matrix (row vectors; see matrix4.h). Append, scale, translate
// and rotate multiply the segment's matrix on the right: they act after what
// is already there.
void SetModellingMatrix(const Matrix4& matrix);
void AppendModellingMatrix(const Matrix4& matrix);
void ScaleObject(double sx, double sy, double sz);
void TranslateObject(double dx, double dy, double dz);
void RotateObject(double degreesX, double degreesY, double degreesZ);
bool ShowModellingMatrix(Matrix4* matrix);
Matrix4 ShowNetModellingMatrix();
void UnsetModellingMatrix();

// ---- option lists merged by name: heuristics ("hidden surfaces",
// "Hidden surfaces=off", "no hidden surfaces"), rendering options ("hsr
// algorithm=Z-sort only", "hsr algorithm=hardware z-buffer"), driver options
// ("no double-buffering", "selection proximity = 1", "use window ID = 12"),
// user options ("omrksymbol=[*]").
void SetHeuristics(std::string_view options);
std::string ShowHeuristics();
void UnsetHeuristics();
void SetRenderingOptions(std::string_view options);
std::string ShowRenderingOptions();
void UnsetRenderingOptions();
void SetDriverOptions(std::string_view options);
void SetDriverOptionsOf(std::string_view path, std::string_view options);
std::string ShowDriverOptions();
void UnsetDriverOptions();
void SetUserOptions(std::string_view options);
std::string ShowUserOptions();
// The value of one user option in effect here (inherited), false when none.
bool ShowOneUserOption(std::string_view name, std::string* value);
void UnsetUserOptions();
void SetUserValue(int64_t value);
bool ShowUserValue(int64_t* value);
void UnsetUserValue();

// ---- selectability: "everything = v", "geometry = v", "markers=off". Kinds
// as for visibility; values "v" (on button down), "^" (up), "*" (while
// held), combinations of them, "on" (all three) or "off".
void SetSelectability(std::string_view options);
void SetSelectabilityOf(std::string_view path, std::string_view options);
std::string ShowSelectability();
void UnsetSelectability();

// ---- system options (of the whole layer, not of a segment):
// "no message limit, no errors, no fatal errors".
void SetSystemOptions(std::string_view options);
std::string ShowSystemOptions();

// Whether an attribute is set on the open segment itself: "windows" (the
// window), "marker size", "color", "visibility", "camera", "text font",
// "modelling matrix", "user value", ... (the names of ShowLocalAttributes).
bool IsSetLocally(std::string_view attribute);
// The names of the attributes set on the open segment, in the dump's order.
std::vector<std::string> ShowLocalAttributes();

}  // namespace gfx

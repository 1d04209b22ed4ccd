// Writer of binary VTF animation and plot files.
//
// The module owns the one binary output stream of a run (at most one file is
// open at a time).  Every value goes to the file as a 4-byte little-endian
// word: integers as 32-bit two's complement, reals converted from double to
// the nearest single-precision float.  A text field is 80 bytes, the text and
// then zero bytes; a text of 80 characters or more is cut to its first 80.
//
// A file is the head 231272, -160871, 251271, 1 and then blocks, each framed
// by its type, its number, the header size (the two size words and the header
// fields, in bytes), the data size (bytes of the data fields), the fields and
// the end mark -999.
//
// Two layers:
//  - block writers put one complete block (or one part of a plot-series
//    block) on the stream and return 1 when every word was written, 0 at the
//    first word that could not be written (nothing is written after it, the
//    block stays unterminated);
//  - the Vtf... wrappers without "Block" are what the analysis code calls:
//    they trim their texts, call the block writer and, when it fails, write
//    their message and a line end to the standard error stream.  No status
//    reaches the caller; the run goes on.
//
// Texts given to the wrappers are blank-padded fixed-length texts: trailing
// blanks are removed down to the second character (the first character is
// never removed, so an all-blank text becomes one blank).
//
// Arrays are passed as spans of their elements in storage order.  A count
// larger than what the arrays hold, a negative count or an element type code
// other than 1, 3 and 5 is refused before anything is written (the block
// writer returns 0).
#pragma once

#include <span>
#include <string_view>

// ---------------------------------------------------------------------------
// Block writers.

/// One integer word.
int VtfWriteInt(int value);
/// One 80-byte text field.
int VtfWriteText80(std::string_view text);
/// The end mark -999.
int VtfWriteEndMark();

/// Opens the stream on file NAME (an existing regular file kept as ".bak"; the
/// card input never; a device written in place) and writes the
/// file head.  Refused with "File already open!" on the error stream when a
/// file is open already (that file stays open and untouched).  A head word
/// that cannot be written leaves the stream open.
int VtfCreateFile(std::string_view name);
/// INTERNALSTRING block (type 1022, number 30001) holding TEXT.
int VtfWriteInternalString(std::string_view text);
/// NODES block: node ids(i) with coordinates xyz(3i-2..3i), i = 1..n.
int VtfWriteNodesBlock(std::span<const double> xyz, int n, std::span<const int> ids, int node_block);
/// ELEMENTS block of n elements of one type code (1 two-node beams, 3
/// triangles, 5 quadrilaterals).  CONNECT holds node k of element i at
/// (k - 1) n + i (column by column); XSEC the beams' cross-section numbers
/// (not read for the other codes).
int VtfWriteElementsBlock(std::span<const int> connect, int n, int type_code, int element_block,
                          std::span<const int> element_ids, int node_block, std::span<const int> xsec,
                          std::string_view name);
/// GLVIEWGEOMETRY block listing m element block ids.
int VtfWriteGeometryBlock(std::string_view title, int m, std::span<const int> element_blocks);
/// Frame and header of the 2-D plot-series block of s series of p points.
int VtfWriteSeriesHeader(std::string_view job_name, int s, int p);
/// One series record of the plot-series block: VALUES holds the p x values,
/// then the p y values.  After series S (index == s) the end mark follows.
int VtfWriteSeriesData(int p, int index, int s, std::span<const double> values, std::string_view name);
/// TRANSFORMATIONRESULT block: the rotation matrix row by row, then the
/// translation x, y, z.
int VtfWriteTransResultBlock(int element_block, int result_id, std::span<const double> values12);
/// GLVIEWTRANSFORMATION block in three modes: 1 the frame and header for t
/// steps of r results, 2 step STEP (named "Inc. Nr.: <step>, <name>", with
/// the result ids (step - 1) r + 1 .. step r), 3 the end mark.  Any other mode
/// writes nothing and succeeds.
int VtfWriteViewTransformBlock(int step, std::string_view step_name, int mode, int t, int r, double time);
/// PIPE cross-section block (type 1028): outer diameter and wall thickness.
int VtfWritePairBlock(int section, double outer_diameter, double wall_thickness);

// ---------------------------------------------------------------------------
// Wrappers called by the analysis code.

/// Creates the binary VTF file NAME (trailing blanks not part of the name) and
/// writes TEXT as its internal string; the file stays open for the later
/// writers.  Failures are written to the error stream: "Error creating VTF
/// file:" or "Error writing INTERNALSTRING to VTF file:", a line end, the
/// name (the text) and a line end.  A file that cannot be created also counts
/// one warning, with its reason on the message log.
void VtfOpenFile(std::string_view name, std::string_view text);
/// Node block NODE_BLOCK of n nodes: IDS(n), XYZ(3, n) node after node.
void VtfWriteNodes(int node_block, int n, std::span<const int> ids, std::span<const double> xyz);
/// Element block (see VtfWriteElementsBlock); NAME is the block name.
void VtfWriteElements(int type_code, int element_block, int n, int node_block, std::span<const int> element_ids,
                      std::span<const int> connect, std::span<const int> xsec, std::string_view name);
/// Header of the plot-series block: s series of p points each.
void VtfWriteSeriesHead(int s, int p, std::string_view job_name);
/// Series INDEX of s: VALUES(2p) the p x values, then the p y values.
void VtfWriteSeries(int index, std::span<const double> values, int p, int s, std::string_view name);
/// Transformation result RESULT_ID moving element block ELEMENT_BLOCK.
void VtfWriteTransResult(int element_block, int result_id, std::span<const double> values12);
/// PIPE cross-section SECTION: outer diameter and wall thickness (VALUES(2)).
void VtfWritePair(int section, std::span<const double> values2);
/// View transformation in MODE 1 (head), 2 (step STEP) or 3 (end).
void VtfWriteViewTransform(int mode, int t, int step, int r, double time, std::string_view step_name);
/// Geometry block of m element blocks with title TITLE.
void VtfWriteViewGeometry(int m, std::span<const int> element_blocks, std::string_view title);
/// Closes the binary VTF file and forgets it; does nothing when none is open.
void VtfCloseFile();

namespace tw::vtf {
/// True while a binary VTF file is open (the main program closes it at the
/// end of the run only then).
bool file_is_open();
/// A caller text without its trailing blanks, keeping at least the first
/// character.
std::string_view trim_caller_text(std::string_view text);
/// TEXT without its leading and trailing blanks.
std::string_view trimmed_text(std::string_view text);
}  // namespace tw::vtf

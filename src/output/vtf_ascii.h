// Records of ASCII VTF animation and plot files.
//
// The ASCII form of a VTF file is a sequence of keyword records, one text
// line each: "*" lines open a block, "%" lines give its properties, the other
// lines hold numbers in fixed columns.  These writers fix every record layout
// in one place; the launch and flotation animation writers and the plot
// output only choose the variant and fill in the values.  Every line goes
// through the formatter to a numbered unit; a value too wide for its field is
// written as asterisks.
//
// Each writer returns the status of the unit write (0 success); after a
// failing line the rest of the record is not written.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tw::vtf_ascii {

/// How a block id follows the keyword of a "*NODES" or "*ELEMENTS" head line.
enum class IdField {
  Plain,  ///< keyword, one blank, the digits ("*NODES 10", "*ELEMENTS 8")
  I2,     ///< keyword, one blank, the id in 2 columns (rocker blocks: "*NODES  5")
  I5,     ///< keyword, the id in 5 columns ("*ELEMENTS    4")
};

/// Layout of one node line.
enum class NodeLine {
  Id6Fixed4,  ///< id i6, x y z f10.4 (barge, tracks, rockers)
  Id8Fixed5,  ///< id i8, x y z f10.5 (jacket)
  Sea,        ///< id in 5 columns and two blanks ("99991  "), x y z f10.4 (sea surface, sea bottom)
};

/// The kind line of an element block.
enum class ElementKind {
  None,       ///< beams with cross-sections: "%BEAMS" goes before each element line
  Beams,      ///< "%BEAMS"
  Quads,      ///< "%QUADS"
  Triangles,  ///< "%TRIANGLES"
};

/// Field width and fields per line of element lines (id, then node ids).
struct IntLine {
  int width;
  int per_line;
};
constexpr IntLine kQuadLine{6, 5};        ///< barge faces and plates, tracks, sea quads: five i6
constexpr IntLine kRockerLine{7, 5};      ///< rocker quads: five i7
constexpr IntLine kTriangleLine{6, 4};    ///< triangles: id and three nodes, i6
constexpr IntLine kJacketBeamLine{8, 3};  ///< jacket beams: id, end 1, end 2, i8
constexpr IntLine kTrackBeamLine{6, 3};   ///< track beams: id, end 1, end 2, i6

/// Columns in which a quoted block name is right-aligned after "%NAME ".
constexpr int kNameAsIs = 0;         ///< no padding (JACKET, tracks, sea blocks)
constexpr int kBargeNameWidth = 16;  ///< "%NAME " and 9 blanks before "BARGE" in quotes
constexpr int kRockerNameWidth = 11; ///< "%NAME  " and the quoted rocker_name()

/// The three head lines of every ASCII VTF file; VERSION is written whole,
/// trailing blanks included.
int write_file_head(int unit, std::string_view version);

/// "*NODES" head line with the block id, then "%WITH_ID".
int write_nodes_head(int unit, int node_block, IdField id);
/// One node line.
int write_node_line(int unit, NodeLine layout, int id, double x, double y, double z);
/// A whole node block: head and one line per node, IDS(i) with XYZ(3i-2..3i).
int write_nodes(int unit, int node_block, IdField id, NodeLine layout, std::span<const int> ids,
                std::span<const double> xyz);

/// Element block head: "*ELEMENTS" line, "%NAME " with the quoted NAME
/// right-aligned in NAME_WIDTH columns (kNameAsIs: as it stands), "%NODES #"
/// with the node block id, "%WITH_ID" and the kind line (none for
/// ElementKind::None).
int write_elements_head(int unit, int element_block, IdField id, std::string_view name, int name_width,
                        int node_block, ElementKind kind);
/// One element line: the element id, then its node ids, LAYOUT.per_line
/// fields of LAYOUT.width columns per line.
int write_element_line(int unit, IntLine layout, int id, std::span<const int> nodes);
/// The two lines before each beam of a beam block with cross-sections:
/// "%BEAMS" and "%CROSSECTIONS #" with SECTION as z6.
int write_beam_section(int unit, int section);

/// PIPE cross-section record: "*CROSSECTIONS " z6, "%TYPE PIPE", outer
/// diameter and wall thickness f10.4.
int write_cross_section(int unit, int section, double outer_diameter, double wall_thickness);

/// Geometry record: "*GLVIEWGEOMETRY 1", the quoted title, "%ELEMENTS" and
/// the element block ids joined by commas.
int write_geometry(int unit, std::string_view title, std::span<const int> element_blocks);

/// Transformation result RESULT_ID (i5) for ELEMENT_BLOCK, whose id is
/// written as text in BLOCK_WIDTH columns after "#" (2 launch, 1 flotation);
/// VALUES12 the rotation matrix row by row, then the translation, three
/// f12.6 a line.
int write_trans_result(int unit, int result_id, int element_block, int block_width,
                       std::span<const double> values12);

/// "*GLVIEWTRANSFORMATION 1".
int write_transformation_head(int unit);
/// One step: "%STEP" i5, "%STEPNAME " with the quoted NAME, ID_LINE, and
/// "%STEPTIME " f10.3 when WITH_TIME (the launch animation).
int write_step(int unit, int step, std::string_view name, std::string_view id_line, bool with_time, double time);
/// Launch step name: "Increment Nr.:" and K as z5.
std::string launch_step_name(int k);
/// Flotation step name: "ANL=" z2 ",CRN=" z2 ",FLD=" z2 ",REC=" z3 ",ITR=" z3.
std::string float_step_name(int analysis, int crane, int flooding, int record, int iteration);
/// Launch id line: the result ids right-aligned in 8 columns, joined by
/// single commas.
std::string launch_id_line(std::span<const int> result_ids);
/// Flotation id line: the one result id as i5.4.
std::string float_id_line(int result_id);
/// Rocker block name: "ROCKER" and A as i2.
std::string rocker_name(int a);

/// Head of the 2-D plot series record: "*2DPLOTSERIES", the name line
/// "Variables plot of job " and JOB (written whole) in quotes, and the x-axis
/// name "Time".
int write_plot_series_head(int unit, std::string_view job);
/// One series: "%SERIES " i5, "%SERIES_NAME " with NAME (a8) in quotes, and
/// one line per point: TIMES(k) f10.3 and VALUES(k) as d.ddddddE+xx in 15
/// columns.
int write_series(int unit, int index, std::string_view name, std::span<const double> times,
                 std::span<const double> values);

}  // namespace tw::vtf_ascii

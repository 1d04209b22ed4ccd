// FEMLUK: look-up tables of the model converted from an interface file.
#pragma once

#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/onebased.h"
#include "common/sizcom.h"

struct FemLuk {
  // ---- Node and element tables of the converted interface file ----
  // Sized by the file's counts (MODCOM.NNODF nodes, NELF elements) when a
  // conversion fills them; released before the next.
  tw::Arr1<int32_t> FNODNO;  ///< FNODNO(i): external node number of internal node i
  tw::Arr1<int32_t> FNODAX;  ///< FNODAX(k): node number of the k-th XYZFEM name
  tw::Arr1<std::string> FNODNM;  ///< FNODNM(k): the k-th XYZFEM node name (32 characters)
  tw::Mat1<float> FNODXY;    ///< FNODXY(1..3, i): x, y, z of internal node i
  tw::Arr1<int32_t> FELMNO;  ///< FELMNO(j): external element number of internal element j
  /// FELMND(1..4, j): a beam's external end nodes (1, 2); another element's
  /// positive node fields as the file holds them (1 to 4 of them).
  tw::Mat1<int32_t> FELMND;
  tw::Arr1<int32_t> FELMAX;  ///< FELMAX(k): element number of the k-th XYZELE name
  tw::Arr1<std::string> FELMNM;  ///< FELMNM(k): the k-th XYZELE element name (32 characters)
  int32_t NNAMND = 0;        ///< XYZFEM node names defined
  int32_t NNAMEL = 0;        ///< XYZELE element names defined
  /// Lines of the endcut file read by the section writer, plus 1.
  int32_t NECLIN = 0;
  // ---- end of node and element tables ----

  // End eccentricities of the converted beams (one entry per eccentric element).
  int32_t NECCEL = 0;           ///< entries of FECCEL in use
  tw::Arr1<int32_t> FECCEL;     ///< external element number of the k-th eccentric element
  tw::Mat1<float> FECCX;        ///< FECCX(end, k): x of the eccentricity vector at end 1 or 2
  tw::Mat1<float> FECCY;        ///< FECCY(end, k): y of the eccentricity vector
  tw::Mat1<float> FECCZ;        ///< FECCZ(end, k): z of the eccentricity vector
  double ECCPR1 = 0.0;          ///< axial projection of the end-1 eccentricity (ELMEND)
  double ECCPR2 = 0.0;          ///< axial projection of the end-2 eccentricity (ELMEND)

  // ---- Converted beams (restart record 4) ----
  /// FEMBEL(e): the interface file's internal element number of element e,
  /// filled by the element-card writer of the conversion and read by the
  /// loads-file writer; 0 for an element that no conversion wrote.
  tw::Arr1<int32_t> FEMBEL = tw::Arr1<int32_t>(SizCom::MAXELE);
  // ---- end of converted beams block ----

  // ---- XYZ name translation ----
  /// -1 until the first info or warning line of the name translation has
  /// been written to the message log in this run (its header goes first).
  int32_t IXYZHD = -1;
  // ---- end of XYZ name translation block ----
};

TW_DATA_AREA(FemLuk, FEMLUK);

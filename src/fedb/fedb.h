// The interface-file toolkit and the record layer of the database library.
//
// The toolkit start (KDXTOL) opens the data handling system once per run and
// lays out the toolkit's unit table; the file selection (SRES73) names the
// current input and output results files; every record routine then starts
// by finding its data group (FPTB73 for reading, FPDG73 for writing).  The
// record layer's state is in RESCOM, RFCCOM, RFACOM and RLSAV, the unit table
// in UNTCOM and the predefined data groups in PDGCOM, all under src/fedb.
//
// Conventions:
//  - status arguments: 0 good, positive 73xx a condition the caller acts on
//    (7309 no pointer table, 7331 an unlisted data type, 7341 an empty
//    direct-access file, 7399 the results-file table full), negative an error;
//  - the record layer prints on the library's unit IW (tw::dhs::put_line);
//    the toolkit's own messages go through the message module (MESSAG);
//  - names are compared blank-padded and case-sensitive ("GNODE" equals
//    "GNODE   ", "gnode" does not);
//  - texts held among integer words are packed text (PKTX73): a header word
//    n x 256 + m and the n characters four to a word, the first character in
//    the lowest byte; such words are moved bit for bit, never as numbers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// ---- toolkit start and unit table ---------------------------------------------

/// Starts the toolkit and opens the data handling system on the first call
/// of the run (or when bit 0 of the restart word forces it): IPRINT the
/// toolkit's print unit, IWDHS the library's print unit during the opening
/// (-1: IPRINT with the library's printing switched off), NUNIT the units
/// (CD-arrays) to set up (10 is taken as 30 and written back), MCDFU the
/// Master-file and CD-file units, MMDFU(1..NMD) the MD-file units (a negative
/// one reserves an entry without a file).  IERR 0, or -1 for more than 99
/// MD-files, or the library's error flag when the opening failed.  A later
/// call returns at once with IERR as it came.  The message module must have
/// been started.
void KDXTOL(int32_t iprint, int32_t iwdhs, int32_t& nunit, std::span<const int32_t> mcdfu, int32_t nmd,
            std::span<const int32_t> mmdfu, int32_t& ierr);
/// The toolkit identification, each text filled to its own size.
void KDXIDN(std::string& name, std::string& title, std::string& version, std::string& x1, std::string& x2,
            std::string& date);
/// Takes the first free unit for OWNER (6 characters) with TEXT (50
/// characters): IUNIT the unit and IERR 0, or IERR -1 (IUNIT unchanged) when
/// none is free.
void KDXUAL(std::string_view owner, std::string_view text, int32_t& iunit, int32_t& ierr);
/// Releases unit IUNIT, or every unit in use for -1.  IERR 0; -1 a unit
/// outside 1-99; -2 an internal unit (kept); 1 a unit that was not in use
/// (set free all the same).
void KDXURL(int32_t iunit, int32_t& ierr);
/// Finds a unit in use of OWNER whose text begins with TEXT trimmed: from
/// ISTART when it is 1-99, else behind the unit found last, cyclically.
/// Found: ISTART the unit, TEXT its whole text (at least 50 characters),
/// IERR 0; else IERR 1.
void KDXUFN(std::string_view owner, std::string& text, int32_t& istart, int32_t& ierr);

// ---- results-file selection ----------------------------------------------------

/// Selects the current input (IUNIN, FORMIN) and output (IUNOUT, FORMOUT)
/// results files.  Forms: "FORMATTED", "UNFORMATTED" (sequential files on
/// I/O units), "TAVREK" (the library kind, on MD-file IUNIN), "DEFAULT"
/// (keep), "CURRENT" (keep, and return the current unit), anything else
/// (deselect).  A negative unit releases the slot of that file.  IOPT is the
/// print switch: above 0 the selection is reported, above 2 the arguments
/// first.  IERR 0, 7341 an empty direct-access input file (selected all the
/// same), 7399 the table of ten files is full.
void SRES73(int32_t& iunin, std::string_view formin, int32_t& iunout, std::string_view formout, int32_t iopt,
            int32_t& ierr);

// ---- packed text ------------------------------------------------------------------

/// IOPT 1 packs TEXT (its whole length, at most 80 characters) into
/// IWORDS(1..NWORDS) and returns its length in NCHAR; IOPT 2 unpacks: NWORDS
/// and NCHAR from the header word, TEXT the characters blank-padded (or cut)
/// to its size, or blank with NCHAR 0 for an invalid header or more than 20
/// text words.  Any other IOPT does nothing.  Words beyond IWORDS are never
/// touched.
void PKTX73(std::string& text, int32_t& nchar, std::span<int32_t> iwords, int32_t& nwords, int iopt);
/// On a byte-swapped file IFILE reverses the bytes of the text words of the
/// packed text IWORDS (those of its words that IWORDS holds) and returns the
/// word count m of its header; on any other file returns 0.
int32_t SWTX73(int32_t ifile, std::span<int32_t> iwords);
/// On a byte-swapped file IFILE turns back the packed texts of the record
/// RECORD(1..NW) of data type NAME: the texts from word 6 of a "DATE" or
/// "TEXT" record, from word 5 of a name record (code 41), one after another.
void SWRC73(std::string_view name, int32_t ifile, std::span<float> record, int32_t nw);
void SWRC73(std::string_view name, int32_t ifile, std::span<int32_t> record, int32_t nw);

// ---- data groups ------------------------------------------------------------------

/// Finds data group NAME for reading: a table of the current input file,
/// else of the current output file, else PDGCOM.  IDGR the table (0 none),
/// NREF and ITYPE from its code; IERR 0 a table, 7309 predefined without a
/// table, 7331 unknown.
void FPTB73(std::string_view name, int32_t& idgr, int32_t& nref, int32_t& itype, int32_t& ierr);
/// Finds data group NAME for writing on the current output file; a name
/// unknown to PDGCOM takes NREF and ITYPE from a same-named table of another
/// file (IERR 7309).
void FPDG73(std::string_view name, int32_t& idgr, int32_t& nref, int32_t& itype, int32_t& ierr);

// ---- reading records -------------------------------------------------------------

/// Reads the next record of the current input results file into
/// RECORD(1..NW), word 1 its word count (the internal record).  On a
/// library-kind file the next record of data group NAME by its table's
/// cursor (7303 after the last, then the first again; 7351/7352 chained
/// records; 7321 a temporary table of two or three references); on a
/// sequential file NAME is set to the record's name; MAXW is the room of
/// RECORD and comes back smaller on some truncations.  IERR 0 delivered,
/// 7301/7302 end of data / of a superelement, 7304 truncated (the rest with
/// GREM73), 7309/7331 delivered with a name without a table / unlisted, 7354
/// field width 24 from here (NW 0), -7301 the end of the file's data, -7326
/// and -7327 read errors, -7304 a name record too long for RECORD.
void GREC73(std::string& name, int32_t& nw, std::span<float> record, int32_t& maxw, int32_t& ierr);
/// GREC73 for the results-file copy: a negative first field of a FORMATTED
/// line is data when the name has a table or is an interface or text record.
void GREC73_R(std::string& name, int32_t& nw, std::span<float> record, int32_t& maxw, int32_t& ierr);
/// Continues the record that GREC73 cut (7304) on a sequential file: IPOS
/// one above the words delivered, RECORD(1..) the next words.  NW the words
/// delivered (text records: NW grows by them; interface records: the length
/// of the record so far).  IREF and NIREF address a record of the
/// direct-access kind.  IERR 7304 more follow, 7332 nothing was left,
/// -7304 not even a part fits, -7308, -7326, -7327 as GREC73; else the
/// status of the name's look-up.
void GREM73(std::string_view name, int32_t& nw, std::span<const int32_t> iref, int32_t niref, int32_t ipos,
            std::span<float> record, int32_t& maxw, int32_t& ierr);
/// GREM73 under the name the copy calls.
void GREM73_R(std::string_view name, int32_t& nw, std::span<const int32_t> iref, int32_t niref, int32_t ipos,
              std::span<float> record, int32_t& maxw, int32_t& ierr);

// ---- superelements ----------------------------------------------------------------

/// The integer stack of the superelement walk (STKCOM, 200 entries):
/// emptied, pushed, asked whether empty, popped.  A push on a full stack and
/// a pop from an empty one end the run as a system error of IPUSH / IPOP.
void IPRSET();
void IPUSH(int32_t ival);
bool IPEMPT();
void IPOP(int32_t& ival);
/// LIST(1..) the level-1 superelements of the HIERARCH tree below and
/// including ISEL on the current input file, depth first; N counts all of
/// them, only as many as LIST holds are stored.  No HIERARCH group: N 0;
/// one record or none: N that number and LIST(1) 1.  IERR 0, or the status
/// of the record read that failed (N 0).
void GESLST(int32_t isel, std::span<int32_t> list, int32_t& n, int32_t& ierr);
/// Saves the pointer tables of the current output file (library kind) under
/// superelement reference ISEL: their headers into a new key table, and the
/// reference into the file's header-record chain.  IERR 0, 7342 the
/// reference existed (now the new key table), negative an error.
void PSEL73(int32_t isel, int32_t& ierr);
/// Restores the tables saved under ISEL on the current input file (library
/// kind), dropping its others but those of the hierarchy; ISEL 0 takes the
/// first saved and returns its reference.  IERR 0, 7345 not saved, 7337 a
/// damaged table header (that table left out), negative an error.
void CSEL73(int32_t& isel, int32_t& ierr);

// ---- toolkit queries and the data-type catalogue --------------------------------------

/// The columns of one catalogue slot as DTYP73 returns them (texts
/// blank-padded: group 4, title 50, keys 4 characters).
struct CatalogueEntry {
  std::string group = std::string(4, ' ');
  std::string descr = std::string(50, ' ');
  int32_t ia1 = 0, ia2 = 0, ia3 = 0;
  int32_t n1 = 0, n2 = 0, n3 = 0;
  std::array<std::string, 3> keys1;
  std::array<int32_t, 3> pos1{}, kind1{};
  std::array<std::string, 6> keys2;
  std::array<int32_t, 6> pos2{}, kind2{};
};
/// A slot of the data-type catalogue: IOPT 0 the slot of NAME, 1 the first,
/// 2 the one after the slot returned last.  ISTAT 0; 1 the last slot (IEND);
/// -1 IOPT negative; -3 an empty slot (NAME "????????"); -4 NAME not in the
/// catalogue.  Past the last slot NAME is "????????" with ISTAT 0 and ENTRY
/// unchanged.
void DTYP73(int32_t iopt, std::string& name, CatalogueEntry& entry, int32_t& istat);
/// IVAL(1..NVAL) the references OPTION (MATNO, ADDNO, INTNO, MINTNO, PELVOO,
/// STRENO, STREPONO, GEONO, FIXNO, ECCNO, TRANSNO, abbreviated as far as
/// unique) of element IELNO from its GELREF1 record (IELNO 0: the record of
/// the last call); a per-node option gives one value per node.  IERR 0; 1
/// cut to MXVAL; -1 no GELREF1 record; -2 an unknown or ambiguous option;
/// -3 IELNO 0 before any record; -4 the element's GELMNT1 not readable; -5
/// an element type without a node count; -6 MXVAL not positive.
void KDXGF1(std::string_view option, int32_t ielno, int32_t mxval, int32_t& nval, std::span<int32_t> ival,
            int32_t& ierr);
/// The record defining section ISEC: OPTION "SECTION" searches the section
/// types in catalogue order with GBEAMG last, any other the data type of
/// that name.  TYPE the data type found and NW the record's length, or
/// blank and 0.
void KDXSEC(std::string_view option, int32_t isec, std::string& type, int32_t& nw, std::span<float> record,
            int32_t maxw);
/// DATA(1..NDATA) the values (fields 3 on) of the property records NAME
/// that the selectors of property list ICONC (SCONPLIS) point to.  IERR 0,
/// or -1 (a failing read, a kind other than a selector, more than NRARR
/// values).  A missing property list gives no values and IERR 0.
void GETCAT(int32_t iconc, std::string_view name, std::span<float> data, int32_t nrarr, int32_t& ndata,
            int32_t& ierr);

// ---- results-file copy ------------------------------------------------------------

/// Copies the current input results file into the current output file:
/// record by record from a sequential input, by data group from a
/// library-kind one (IOPT mod 10: 1 all groups but HIERARCH and HSUPTRAN, 2
/// only those two, else all; IOPT below 10 first releases a library-kind
/// output's tables).  An UNFORMATTED output begins with IRECSIZE (record
/// size 1024), a sequential one ends with IEND (1, 0, 0, 0).  IERR 0, 7301
/// or 7302 the input's end passed on, 7308 one file on both sides (nothing
/// written), or the negative status of the read or write that failed.
void MRES73(int32_t iopt, int32_t& ierr);

// ---- records by data group and reference values (library kind) -------------------------

/// NREC the records of data group NAME on the current input file,
/// IREFMX(1..NIREF) the highest reference values stored, NIREF the group's
/// references.  IERR 0, 7309 no table (NREC 0), 7331 an unlisted name,
/// -7308 not the library's kind, -7324 a slot that could not be read.
void GNRC73(std::string_view name, int32_t& nrec, std::span<int32_t> irefmx, int32_t& niref, int32_t& ierr);
/// Reads the record of NAME at IREF(1..NIREF) into RECORD(1..NW) and puts
/// the group's cursor on it.  IERR 0, 7304 cut to MAXW words, 7305 outside
/// the table, 7306 no record there, 7309 no table, 7351/7352 a chained
/// record with more / no more behind it, -7356 a record whose words do not
/// carry its references, -7308, -7324, -7325.
void GRES73(std::string_view name, int32_t& nw, std::span<const int32_t> iref, int32_t niref,
            std::span<float> record, int32_t& maxw, int32_t& ierr);
/// Puts the cursor of NAME before its first record; MODE (1-3) the access
/// order of the following GREC73 calls, 0 the current one.  IERR 0, 7303 an
/// empty group, 7309 no table; nothing on a sequential file.
void RWND73(std::string_view name, int32_t mode, int32_t& ierr);
/// The first record of NAME whose words IPOS(i) equal IVAL(i), i = 1 ..
/// NCOND (NCOND 0: the first record).  IERR 0 found, 7303 none, else the
/// status of the rewind or of the read that ended the search.
void FREC73(std::string_view name, int32_t& nw, std::span<const int32_t> ipos, std::span<const int32_t> ival,
            int32_t ncond, std::span<float> record, int32_t& maxw, int32_t& ierr);

// ---- pointer-table life cycle -------------------------------------------------------

/// Creates or extends the pointer table of data group NAME on the current
/// output file (library kind): ITAB(1..NREF) the extents asked for (below 1:
/// a temporary table), ICODE a data-group code (only its precision counts
/// for a known group).  IERR 0 created, 7310 the table existed (rebuilt when
/// other extents were asked for), 7333 a request below the references stored
/// (ignored), negative an error.  On a sequential output file nothing is done.
void PTAB73(std::string_view name, std::span<const int32_t> itab, int32_t icode, int32_t& ierr);
/// Writes the header of table IDGR (NREF references) on the current output
/// file when it has none, else brings its NWTAB words up to date.
void PHED73(std::string_view name, int32_t idgr, int32_t nref, int32_t& ierr);
/// Completes the temporary pointer table of NAME on the current output file;
/// a table that is not temporary, or a name without one, is left alone.
void PTCL73(std::string_view name, int32_t& ierr);

// ---- putting records --------------------------------------------------------------

/// Puts a record of data group NAME on the current output file (library
/// kind): RECORD(1..NW) the first NW words (word 1 the full count), MAXW the
/// words the caller hands over in one call.  IERR 0, 7304 the record goes on
/// (PREM73), 7305 the table was extended, 7307 a record with those references
/// exists (not written), negative an error.
void PRES73(std::string_view name, int32_t nw, std::span<const float> record, int32_t& maxw, int32_t& ierr);
/// Writes NREC words VALUES into the record of NAME at IREF(1..NIREF) from
/// word IPREC, the record first made NWG words long.  IERR 0, 7304 the record
/// goes on, 7305 a reference outside the table, 7306 no record there, 7309 no
/// table, 7332 IPREC beyond the record, negative an error.
void PREM73(std::string_view name, int32_t nwg, std::span<const int32_t> iref, int32_t niref, int32_t iprec,
            std::span<const float> values, int32_t& nrec, int32_t& ierr);

// ---- record-area chunks and table release ------------------------------------------

/// NWREC >= 1: IPT the address of a new area of NWREC words on MD-file IFILE
/// for a record whose first reference is IREF(1), drawn from the chunks;
/// NWREC < 1: only prepares IREF(1) chunks; IFILE 0 gives back what is left
/// of every chunk and forgets the state.  IERR 0 or negative.
void CHNK73(std::string_view name, std::span<const int32_t> iref, int32_t nref, int32_t ifile, int32_t& ipt,
            int32_t nwrec, int32_t& ierr);
/// Releases the pointer tables of the current input and output files.
void RSEL73(int32_t& ierr);
/// CMD "PUT" stores ICODE as the release option code (false); "GET" answers
/// whether OPTION is released under the stored code (ICODE the code, or 0
/// for an option not known); any other CMD is false and leaves ICODE.
bool SPLT73(std::string_view cmd, std::string_view option, int32_t& icode);

namespace tw::fedb {

/// A and B equal when blank-padded to a common length (case-sensitive).
bool same_name(std::string_view a, std::string_view b);
/// IDGR of descriptor D: 18 (D - 1) + 1.
constexpr int32_t idgr_of(int32_t d) { return 18 * (d - 1) + 1; }
/// The descriptor of IDGR (0 for an IDGR that names none).
int32_t descriptor_of(int32_t idgr);
/// The unit (or MD-file number) and the kind word of the current input and
/// output files; 0 and blank when none is selected.
int32_t input_unit();
int32_t output_unit();
std::string input_kind();
std::string output_kind();
/// The PDGCOM slot named NAME (the first), 0 when none.
int32_t predefined_slot(std::string_view name);

}  // namespace tw::fedb

// Settings store and site configuration.
//
// The settings store is a small table of named 90-character values that the
// framework routines exchange ("OUTNAME", "INPNAME", "INSTALLATION", ...).
// The site configuration is the installation's text file, read once at
// start-up into CFGCOM and only looked up afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// OPTION "PUT" stores VALUE under KEY (a new key only while fewer than 100
/// are stored); "GET" sets VALUE blank, then copies the stored value cut or
/// padded to VALUE's size.  Keys compare as 90-character blank-padded texts,
/// case-sensitive.  Any other option does nothing.
void SETTNG(std::string_view option, std::string_view key, std::string& value);
/// "PUT" of a constant value.
void SETTNG(std::string_view option, std::string_view key, std::string_view value);

/// Reads the site configuration of program PROG on IUNIT into CFGCOM.
/// ISTAT is 0 when a configuration file was read, 1 when none could be opened
/// (no error for the run: every look-up then finds nothing).
void RDCONF(int iunit, std::string_view prog, int& istat);

/// Looks KEY up in CFGCOM.  OPTION "GET": the values of the first line of KEY
/// and its continuation lines; "GET-TAIL": the word after "KEY:"; "IDENTS":
/// the first word of every line that begins with KEY.  VALUES(1..N) are set
/// blank first (each keeps its size as its length; VALUES must hold N texts);
/// NFOUND is the position of the last value stored.
void GTCONF(std::string_view option, std::string_view key, std::vector<std::string>& values, int n, int& nfound);

/// OPTION "GET": VALUE is the K-th word after the first word of LINE (blank
/// when the line has fewer words).
void PRSCFG(std::string_view option, std::string_view line, int k, std::string& value);

/// The memory size the site configuration sets for this program: the keys
/// "MSIZE-<prog>-<suffix>", "MSIZE-<prog>" and "MSIZE", each with a general
/// size and sizes per computer ("name = size"); 0 when none is set.
void GTMSIZ(std::string_view suffix, int& msize);

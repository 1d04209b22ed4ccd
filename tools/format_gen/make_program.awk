# Turns the case table into one Fortran program that writes expected.txt.
# Each case gives a line "@@ name" followed by the records the compiler
# writes (W cases) or the value read, "ERR" for a failed read (R cases).
function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
function fstr(s) { gsub(/"/, "\"\"", s); return "\"" s "\"" }
BEGIN {
  FS = " [|] "
  print "program format_gen"
  print "  implicit none"
  print "  integer :: u, ios, iv"
  print "  real(4) :: r4"
  print "  real(8) :: r8"
  print "  character(len=64) :: a"
  print "  character(len=:), allocatable :: rec"
  print "  open(newunit=u, file='expected.txt', status='replace', action='write')"
}
/^#/ || /^[ \t]*$/ { next }
{
  kind = trim($1); name = trim($2); fmt = trim($3)
  sub(/[ ]+[|]$/, "", fmt)
  print "  write(u, '(A)') '@@ " name "'"
  if (kind == "W") {
    items = trim($4)
    gsub(/;/, ",", items)
    if (items == "") print "  write(u, " fstr(fmt) ")"
    else print "  write(u, " fstr(fmt) ") " items
  } else if (kind == "R") {
    t = trim($4); rec = $5
    sub(/^[ \t]*\[/, "", rec); sub(/\][ \t]*$/, "", rec)
    print "  rec = " fstr(rec)
    if (t == "r8") {
      print "  r8 = -999.0d0"
      print "  read(rec, " fstr(fmt) ", iostat=ios) r8"
      print "  if (ios /= 0) then; write(u, '(A)') 'ERR'; else; write(u, '(ES26.17E3)') r8; end if"
    } else if (t == "r4") {
      print "  r4 = -999.0"
      print "  read(rec, " fstr(fmt) ", iostat=ios) r4"
      print "  if (ios /= 0) then; write(u, '(A)') 'ERR'; else; write(u, '(ES26.17E3)') real(r4, 8); end if"
    } else if (t == "i4") {
      print "  iv = -999"
      print "  read(rec, " fstr(fmt) ", iostat=ios) iv"
      print "  if (ios /= 0) then; write(u, '(A)') 'ERR'; else; write(u, '(I12)') iv; end if"
    } else if (t ~ /^a[0-9]+$/) {
      n = substr(t, 2)
      print "  a = ''"
      print "  read(rec, " fstr(fmt) ", iostat=ios) a(1:" n ")"
      print "  if (ios /= 0) then; write(u, '(A)') 'ERR'; else; write(u, '(A,A)') a(1:" n "), '|'; end if"
    } else {
      print "bad read kind in case " name > "/dev/stderr"; exit 1
    }
  } else {
    print "bad case kind: " $0 > "/dev/stderr"; exit 1
  }
}
END {
  print "  close(u)"
  print "end program format_gen"
}

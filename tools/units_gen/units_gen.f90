! Writes an unformatted sequential file with gfortran, so that the unit
! layer's record framing is checked against what a Fortran program writes.
! Run by hand (see run.sh); the output is committed under tests/data/units.
program units_gen
  implicit none
  integer(4) :: i, iarr(100)
  real(8) :: d
  character(len=8) :: key
  character(len=132) :: card
  character(len=*), parameter :: out = 'gfortran_seq.bin'

  open(10, file=out, form='unformatted', access='sequential', status='replace')
  ! 1: mixed items
  key = 'CARD'
  d = 1.5d0
  write(10) 42, -7, d, key
  ! 2: an empty record
  write(10)
  ! 3: 100 integers 1..100
  do i = 1, 100
    iarr(i) = i
  end do
  write(10) iarr
  ! 4: a text of 132 characters and two negative floats
  card = 'JOB LAUNCH TEST'
  write(10) card, -0.1d0, -1.0d300
  close(10)
end program units_gen

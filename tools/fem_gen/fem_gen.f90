! Writes a FORMATTED and an UNFORMATTED interface file with gfortran, so
! that the sequential readers are checked against what a Fortran program of
! the product family writes; the UNFORMATTED file that a copy of the
! FORMATTED one must give (copy/); and a FORMATTED file of the data groups
! a database is read by (database/).  Run by hand (see run.sh); the files
! are committed under tests/data/fedb.
program fem_gen
  implicit none
  call write_file(21, 'formatted/model.fem', .true., .false.)
  call write_file(22, 'unformatted/model.fem', .false., .false.)
  call write_file(23, 'copy/model.fem', .false., .true.)
  call write_database(24, 'database/model.fem')
contains

  ! COPIED: the records as the copy of the FORMATTED file writes them: the
  ! name record's first field is its word count, no record of 3000 words,
  ! no FORMAT records, and the closing IEND of a copy (code 1).
  subroutine write_file(u, path, fmtd, copied)
    integer, intent(in) :: u
    character(len=*), intent(in) :: path
    logical, intent(in) :: fmtd, copied
    character(len=72) :: lines(4)
    real(4) :: big(3000)
    integer :: i

    if (fmtd) then
      open(u, file=path, form='formatted', access='sequential', status='replace')
    else
      open(u, file=path, form='unformatted', access='sequential', status='replace')
      call values(u, fmtd, 'IRECSIZE', [2.0, 1024.0, 0.0, 0.0])
    end if

    call values(u, fmtd, 'IDENT   ', [1.0, 1.0, 3.0, 0.0])
    lines(1) = 'DATE:     16-DEC-2014         TIME:          09:05:07'
    lines(2) = 'PROGRAM:  FEM_GEN             VERSION:       1.0'
    lines(3) = 'COMPUTER: X86_64              INSTALLATION:'
    lines(4) = 'USER:     TEST                ACCOUNT:'
    call values(u, fmtd, 'DATE    ', [1.0, 0.0, 4.0, 72.0])
    do i = 1, 4
      call text72(u, fmtd, lines(i))
    end do
    lines(1) = 'JACKET LAUNCH MODEL'
    lines(2) = 'FOUR LEGS, TWO LAUNCH RUNNERS'
    lines(3) = 'WRITTEN BY FEM_GEN'
    call values(u, fmtd, 'TEXT    ', [1.0, 0.0, 3.0, 72.0])
    do i = 1, 3
      call text72(u, fmtd, lines(i))
    end do
    ! One name line of 7 characters, one text line of 12.
    if (copied) then
      call values(u, fmtd, 'TDNODE  ', [11.0, 12.0, 107.0, 112.0])
    else
      call values(u, fmtd, 'TDNODE  ', [4.0, 12.0, 107.0, 112.0])
    end if
    call tdline(u, fmtd, 'NODE-12')
    call tdline(u, fmtd, 'JACKET LEG A')

    call values(u, fmtd, 'GNODE   ', [1.0, 12.0, 6.0, 123456.0])
    call values(u, fmtd, 'GCOORD  ', [12.0, 1.5, -2.25, 30.0])
    call values(u, fmtd, 'GELMNT1 ', [1.0, 1.0, 15.0, 0.0])
    call values(u, fmtd, '        ', [12.0, 13.0, 0.0, 0.0])
    call values(u, fmtd, 'GELREF1 ', [1.0, 3.0, 0.0, 0.0])
    call values(u, fmtd, '        ', [0.0, 0.0, 0.0, 0.0])
    call values(u, fmtd, '        ', [1.0, 2.0, 0.0, 0.0])
    call values(u, fmtd, 'GELREF1 ', [2.0, 3.0, 0.0, 0.0])
    call values(u, fmtd, '        ', [0.0, 0.0, 0.0, 0.0])
    call values(u, fmtd, '        ', [1.0, 2.0, 0.0, 0.0])
    call values(u, fmtd, '        ', [-1.0, 0.0, 5.0, 6.0])

    ! A count-first record of 6 words.
    call values(u, fmtd, 'AMATRIX ', [6.0, 1.0, 2.0, 3.0])
    if (fmtd) then
      call values(u, fmtd, '        ', [4.0, 5.0, 0.0, 0.0])
    else
      write(u) 4.0, 5.0
    end if

    if (.not. fmtd .and. .not. copied) then
      ! A count-first record of 3000 words in records of the record size.
      do i = 1, 3000
        big(i) = real(i)
      end do
      big(1) = 3000.0
      write(u) 'AMDSTIFF', big(1:4)
      write(u) big(5:1028)
      write(u) big(1029:2052)
      write(u) big(2053:3000)
    end if

    ! The copy writes no FORMAT records: its UNFORMATTED output has no width.
    if (.not. copied) call fixed(u, fmtd, 'FORMAT24', [2.0, 24.0, 0.0, 0.0])
    if (fmtd) then
      write(u, '(A8,1P,4E24.16)') 'GCOORD  ', 13.0d0, 0.1234567890123456d0, 1.0d-3, -7.5d0
    else
      write(u) 'GCOORD  ', 13.0, 0.12345679, 1.0e-3, -7.5
    end if
    if (.not. copied) call fixed(u, fmtd, 'FORMAT16', [2.0, 16.0, 0.0, 0.0])

    ! BNWALO: 5 + (2 + 1) x 2 = 11 words.
    call values(u, fmtd, 'BNWALO  ', [1.0, 0.0, 2.0, 2.0])
    if (fmtd) then
      call values(u, fmtd, '        ', [0.5, 1.5, 2.5, 3.5])
      call values(u, fmtd, '        ', [4.5, 5.5, 0.0, 0.0])
    else
      write(u) 0.5, 1.5, 2.5, 3.5, 4.5, 5.5
    end if

    call fixed(u, fmtd, 'IEND    ', [3.0, 0.0, 0.0, 0.0])
    call values(u, fmtd, 'GNODE   ', [2.0, 13.0, 6.0, 123456.0])
    if (copied) then
      call fixed(u, fmtd, 'IEND    ', [1.0, 0.0, 0.0, 0.0])
    else
      call fixed(u, fmtd, 'IEND    ', [0.0, 0.0, 0.0, 0.0])
    end if
    close(u)
  end subroutine write_file

  ! The data groups of a model as a database holds them, with records out
  ! of reference order: nodes and coordinates, three masses chained on one
  ! node, a group of two references (W1PANEL), loads of two references with
  ! two on one node, and a group of double precision declared with its
  ! FORMAT24 section.
  subroutine write_database(u, path)
    integer, intent(in) :: u
    character(len=*), intent(in) :: path
    character(len=72) :: lines(4)
    integer :: i
    logical, parameter :: f = .true.

    open(u, file=path, form='formatted', access='sequential', status='replace')
    call values(u, f, 'IDENT   ', [1.0, 1.0, 3.0, 0.0])
    lines(1) = 'DATE:     16-DEC-2014         TIME:          09:05:07'
    lines(2) = 'PROGRAM:  FEM_GEN             VERSION:       1.0'
    lines(3) = 'COMPUTER: X86_64              INSTALLATION:'
    lines(4) = 'USER:     TEST                ACCOUNT:'
    call values(u, f, 'DATE    ', [1.0, 0.0, 4.0, 72.0])
    do i = 1, 4
      call text72(u, f, lines(i))
    end do
    call values(u, f, 'TDNODE  ', [4.0, 12.0, 107.0, 112.0])
    call tdline(u, f, 'NODE-12')
    call tdline(u, f, 'JACKET LEG A')

    call values(u, f, 'GNODE   ', [2.0, 13.0, 6.0, 123456.0])
    call values(u, f, 'GNODE   ', [3.0, 11.0, 6.0, 123456.0])
    call values(u, f, 'GNODE   ', [1.0, 12.0, 6.0, 123456.0])
    call values(u, f, 'GCOORD  ', [13.0, 10.0, -2.25, 30.0])
    call values(u, f, 'GCOORD  ', [11.0, 0.0, 0.0, 0.0])
    call values(u, f, 'GCOORD  ', [12.0, 1.5, -2.25, 30.0])
    call values(u, f, 'GELMNT1 ', [1.0, 1.0, 15.0, 0.0])
    call values(u, f, '        ', [12.0, 13.0, 0.0, 0.0])
    call values(u, f, 'GELREF1 ', [1.0, 3.0, 0.0, 0.0])
    call values(u, f, '        ', [0.0, 0.0, 0.0, 0.0])
    call values(u, f, '        ', [1.0, 2.0, 0.0, 0.0])
    call values(u, f, 'AMATRIX ', [6.0, 1.0, 2.0, 3.0])
    call values(u, f, '        ', [4.0, 5.0, 0.0, 0.0])

    call values(u, f, 'BNMASS  ', [12.0, 6.0, 1.0, 2.0])
    call values(u, f, '        ', [3.0, 4.0, 5.0, 6.0])
    call values(u, f, 'BNMASS  ', [13.0, 6.0, 9.0, 9.0])
    call values(u, f, '        ', [9.0, 0.0, 0.0, 0.0])
    call values(u, f, 'BNMASS  ', [12.0, 6.0, 7.0, 8.0])
    call values(u, f, '        ', [9.0, 10.0, 11.0, 12.0])
    call values(u, f, 'BNMASS  ', [12.0, 6.0, 13.0, 14.0])
    call values(u, f, '        ', [15.0, 16.0, 17.0, 18.0])

    ! W1PANEL: count, panel, frequency, three values.
    call values(u, f, 'W1PANEL ', [6.0, 2.0, 1.0, 0.5])
    call values(u, f, '        ', [0.25, 0.125, 0.0, 0.0])
    call values(u, f, 'W1PANEL ', [6.0, 1.0, 2.0, 1.5])
    call values(u, f, '        ', [1.25, 1.125, 0.0, 0.0])
    call values(u, f, 'W1PANEL ', [6.0, 1.0, 1.0, 2.5])
    call values(u, f, '        ', [2.25, 2.125, 0.0, 0.0])

    ! BNLOAD: load case, type, complex, 0, node, degrees of freedom, loads.
    call values(u, f, 'BNLOAD  ', [1.0, 0.0, 0.0, 0.0])
    call values(u, f, '        ', [12.0, 6.0, 100.0, 0.0])
    call values(u, f, 'BNLOAD  ', [2.0, 0.0, 0.0, 0.0])
    call values(u, f, '        ', [12.0, 6.0, 300.0, 0.0])
    call values(u, f, 'BNLOAD  ', [1.0, 0.0, 0.0, 0.0])
    call values(u, f, '        ', [13.0, 6.0, 400.0, 0.0])
    call values(u, f, 'BNLOAD  ', [1.0, 0.0, 0.0, 0.0])
    call values(u, f, '        ', [12.0, 6.0, 200.0, 0.0])

    ! Double precision: the declaration (4 words: -4, code 201, 3 nodes,
    ! the width 24.16) and the records in 24 columns.
    call values(u, f, 'RVNODDIS', [-4.0, 201.0, 3.0, 24.16])
    call fixed(u, f, 'FORMAT24', [2.0, 24.16, 0.0, 0.0])
    write(u, '(A8,1P,4E24.16)') 'RVNODDIS', 8.0d0, 12.0d0, 0.1234567890123456d0, 1.0d-3
    write(u, '(8X,1P,4E24.16)') -7.5d0, 2.0d0, 3.0d0, 4.0d0
    write(u, '(A8,1P,4E24.16)') 'RVNODDIS', 8.0d0, 3.0d0, 1.0d0, 2.0d0
    write(u, '(8X,1P,4E24.16)') 3.0d0, 4.0d0, 5.0d0, 6.0d0
    call fixed(u, f, 'FORMAT16', [2.0, 16.0, 0.0, 0.0])

    call values(u, f, 'BNWALO  ', [1.0, 1.0, 2.0, 2.0])
    call values(u, f, '        ', [0.5, 1.5, 2.5, 3.5])
    call values(u, f, '        ', [4.5, 5.5, 0.0, 0.0])
    call fixed(u, f, 'IEND    ', [0.0, 0.0, 0.0, 0.0])
    close(u)
  end subroutine write_database

  subroutine values(u, fmtd, name, v)
    integer, intent(in) :: u
    logical, intent(in) :: fmtd
    character(len=8), intent(in) :: name
    real(4), intent(in) :: v(4)
    if (fmtd) then
      write(u, '(A8,1P,4E16.8)') name, v
    else
      write(u) name, v
    end if
  end subroutine values

  subroutine fixed(u, fmtd, name, v)
    integer, intent(in) :: u
    logical, intent(in) :: fmtd
    character(len=8), intent(in) :: name
    real(4), intent(in) :: v(4)
    if (fmtd) then
      write(u, '(A8,4(8X,F8.2))') name, v
    else
      write(u) name, v
    end if
  end subroutine fixed

  subroutine text72(u, fmtd, line)
    integer, intent(in) :: u
    logical, intent(in) :: fmtd
    character(len=72), intent(in) :: line
    if (fmtd) then
      write(u, '(A72)') line
    else
      write(u) line
    end if
  end subroutine text72

  subroutine tdline(u, fmtd, line)
    integer, intent(in) :: u
    logical, intent(in) :: fmtd
    character(len=*), intent(in) :: line
    if (fmtd) then
      write(u, '(8X,A)') line
    else
      write(u) line
    end if
  end subroutine tdline
end program fem_gen

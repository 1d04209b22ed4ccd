! Writes a FORMATTED and an UNFORMATTED interface file with gfortran, so
! that the sequential readers are checked against what a Fortran program of
! the product family writes.  Run by hand (see run.sh); the files are
! committed under tests/data/fedb.
program fem_gen
  implicit none
  call write_file(21, 'formatted/model.fem', .true.)
  call write_file(22, 'unformatted/model.fem', .false.)
contains

  subroutine write_file(u, path, fmtd)
    integer, intent(in) :: u
    character(len=*), intent(in) :: path
    logical, intent(in) :: fmtd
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
    call values(u, fmtd, 'TDNODE  ', [4.0, 12.0, 107.0, 112.0])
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

    if (.not. fmtd) then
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

    call fixed(u, fmtd, 'FORMAT24', [2.0, 24.0, 0.0, 0.0])
    if (fmtd) then
      write(u, '(A8,1P,4E24.16)') 'GCOORD  ', 13.0d0, 0.1234567890123456d0, 1.0d-3, -7.5d0
    else
      write(u) 'GCOORD  ', 13.0, 0.12345679, 1.0e-3, -7.5
    end if
    call fixed(u, fmtd, 'FORMAT16', [2.0, 16.0, 0.0, 0.0])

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
    call fixed(u, fmtd, 'IEND    ', [0.0, 0.0, 0.0, 0.0])
    close(u)
  end subroutine write_file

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

#pragma once
// The preamble of a run: empty report files, the input header, the run
// header, the size checks of the selected sections and the host window.
#include <windows.h>

#include "run_context.h"

struct InputHeader {
    int width = 0;
    int height = 0;
};

// Empties the report files, reads and checks the input header, writes the
// run header, checks the sizes that the selected sections need and creates
// and shows the host window.
RunContext RunPreamble(HINSTANCE hThisInst);

// Reads the header of the input matrix file fileNameIn: Help when the file
// cannot be opened, Error when the header is not two integers of int range.
InputHeader ReadInputHeader();

// Ends the run when PRECCOMP is selected and the matrix has no four cells
// in its last row.
void CheckPrecisionComparisonSize(const InputHeader& header);

// Ends the run when a section that loads the matrix (an elimination, MULMAT)
// is selected and a size is negative, or an elimination section is selected
// and the matrix is narrower than its height minus one.
void CheckLoadedSize(const InputHeader& header);

// The entry point of kordane02: command line, input, preamble, sections.
#include <windows.h>

#include "command_line.h"
#include "dx9/dx9_gpgpu.h"
#include "run_configuration.h"
#include "input_files.h"
#include "list_adapters.h"
#include "program_version.h"
#include "report.h"
#include "results/results_session.h"
#include "host_window.h"
#include "preamble.h"
#include "sections.h"

int WINAPI WinMain(HINSTANCE hThisInst, HINSTANCE, LPSTR, int) {
    // Questions about the program and the machine: answered before anything
    // else is read.
    const CommandLine line = ReadCommandLine();
    if (line.version) return PrintVersion();
    if (line.listAdapters) return ListAdapters();
    if (line.help) Help();
    computeStyle = line.style;
    computeIter = line.iterations;

    SetFileNames(line);
    if (!line.fixedIn && line.sizeSeen) GenerateRandomInput(line.size);
    // NONE ends here: at most the input file was written.
    if (line.none) return 0;
    if (computeStyle == 0) computeStyle = STYLE_DEFAULT;
    // A results file that cannot be created stops the run before the
    // report is touched.
    StartResults(line.results);

    RunContext run = RunPreamble(hThisInst);
    SetResultsMatrixSize(run.headerWidth, run.headerHeight);
    RunSections(run);
    EndRun(hThisInst, run.hWnd);
    // Results mode: the results files, the summary and exit code 3 on a
    // failed verdict; 0 otherwise.
    return FinishResults((computeStyle & (STYLE_DX9 | STYLE_PRECCOMP | STYLE_MULMAT)) != 0, DX9_EFFECT_FILE);
}

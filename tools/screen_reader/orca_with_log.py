"""Starts the screen reader with its debug log written line by line.

The screen reader's own --debug-file is written in blocks, so a reader of
the file sees an utterance only much later, or when the screen reader ends.
Here the log is opened line-buffered before the screen reader's own start
runs, so that the run can attribute each utterance to the step that caused it
while the run goes on.

The screen reader refuses to start while any other instance of it runs for
the same user, on whatever bus; and its --replace ends every such instance.
This one listens on a private bus and shares nothing with others, so it
skips that check, and keeps the interpreter's process name, which no other
instance's --replace looks for.

Usage: orca_with_log.py LOG [ARGUMENT...]   (the arguments go to the screen reader)
"""
import runpy
import sys

from orca import debug

log = sys.argv.pop(1)
debug.debugLevel = debug.LEVEL_ALL
# The event dumps of the event level would double the log without adding an
# utterance; the event manager's own lines (queued, dequeued, flood) stay.
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
sys.argv[0] = "/usr/bin/orca"
main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
sys.exit(main())

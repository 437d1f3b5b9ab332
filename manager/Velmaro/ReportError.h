// The manager's error reporter: "Error at <context>: <description>" (or ": No description"
// without one) to the debugger output and in a modal "Error" box without an owner. The source
// name and line say where the report comes from; they are not shown. GUI thread only.
#pragma once

void ReportError(const char* sourceName, int line, const char* description, const char* context);

// Reports the system's message text for a Win32 error code under the given context.
void ReportSystemError(unsigned long errorCode, const char* context);

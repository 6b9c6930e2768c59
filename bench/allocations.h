#pragma once
// How many allocations the process has made so far: this file's companion
// replaces the global operator new of the benchmark that links it.
long long Allocations();

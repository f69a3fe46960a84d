#pragma once
// The GL tests share one process-wide context: the game's own Application,
// started in a hidden window in the data folder before any test runs.

class Application;

Application& testApplication();

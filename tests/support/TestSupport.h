// Shared fixtures of the window tests: scripted platform services and a started main window.
#pragma once

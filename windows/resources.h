// The pictures compiled into the program, made available to every window.
#pragma once

void initDesignResources();

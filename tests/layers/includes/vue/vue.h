/*
 * Declares Vue; like the other headers here, it includes nothing else.
 */
#pragma once

int Vue();

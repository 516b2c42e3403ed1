// The presentation helpers of the toolbox.
#pragma once

class Presentation {};

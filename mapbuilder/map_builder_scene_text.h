#pragma once
// Scene descriptions as text, for the mapbuilder tool and for tests that keep a scene in a file.
// The format is kMapSceneTextFormat below, which mapbuilder --help prints.
#include <istream>
#include <string>

#include "mapbuilder/map_builder.h"

namespace fixtures {

inline constexpr const char kMapSceneTextFormat[] = R"(Scene description format:

One record per line; '#' starts a comment; blank lines are skipped. A record is a keyword
followed by key=value fields separated by blanks; a value with blanks is written in double
quotes, in which \" and \\ stand for a quote and a backslash. Points are X,Y in micro-degrees
(x = longitude x 1,000,000, y = latitude x 1,000,000); point lists are X,Y;X,Y;...
Numbers are decimal. Names are UTF-8. Fields not given keep the default in brackets.

  poi-layer      name=TEXT [multiplier=1] [flags=1]
  line-layer     name=TEXT [multiplier=1] [flags=1]
  polygon-layer  name=TEXT [multiplier=1] [flags=1]
  city           name=TEXT at=X,Y
  town           name=TEXT at=X,Y [value=0]           (a town of the last city before it)
  poi            layer=N at=X,Y [name=TEXT] [city=0] [town=0] [id=auto]
  road           layer=N points=LIST [name=TEXT] [second=TEXT] [oneway=0] [attributes=LOW,HIGH]
                 [city=0] [town=0] [id=auto] [routable=1] [level=0] [province=0] [restricted=0]
                 [extra=FIRST,SECOND,V1,V2,V3,V4,S1,S2,S3,S4]
  polygon        layer=N points=LIST [name=TEXT] [city=0] [town=0] [id=auto]
  header         [validity=1] [highest-road-layer=N (last line layer)] [city-switch=0]
                 [folder=0] [centre=X,Y (centre of the scene)] [city-codes=C1,C2,...]
  topology       [shortcuts=1] [pack=1] [flag-nodes=LIST]

oneway: 0 both ways, 1 along the point order, 2 against it. Layers, cities and towns are
numbered from 0 in the order they appear; object ids default to the element's position
among the elements of its kind.

Example:
  line-layer name=Motorway multiplier=2
  city name="Beijing" at=116400000,39900000
  road layer=0 name="Jingzang Expressway" oneway=1 points=116400000,39900000;116500000,39950000
)";

// Reads a scene. std::invalid_argument "line N: ..." for a record that does not fit the format.
MapScene ReadMapSceneText(std::istream& in);

// Reads the scene file at path; std::runtime_error when it cannot be opened.
MapScene ReadMapSceneFile(const std::string& path);

}  // namespace fixtures

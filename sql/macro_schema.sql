-- MACRO's desktop database (SQLite): the tables PLOVA writes. They belong to the MACRO
-- shell. Rows are found by their leading columns, so runid must stay the first column
-- of run, and RunID, ApplicationNr the first two of applications.

CREATE TABLE run (
  runid INTEGER NOT NULL PRIMARY KEY,
  first_day INTEGER,
  last_day INTEGER,
  num_apps INTEGER,
  min_int INTEGER,
  app_method INTEGER,
  compound TEXT,
  cropname TEXT,
  text_info TEXT,
  location TEXT,
  pathinout TEXT,
  projectname TEXT,
  projectID INTEGER
);

CREATE TABLE applications (
  RunID INTEGER NOT NULL,
  ApplicationNr INTEGER NOT NULL,
  Dose REAL,
  PRIMARY KEY (RunID, ApplicationNr)
);

-- One row per exported substance. No key on name: the library does not promise unique codes.
CREATE TABLE compound (
  name TEXT,
  inform TEXT,
  koc REAL,
  halflife REAL,
  tref REAL,
  vap REAL,
  vptemp REAL,
  pf INTEGER,
  expb REAL,
  tresp REAL,
  freund REAL,
  diffusion REAL,
  fstar REAL,
  fext REAL,
  candeg REAL,
  ORBIKtest INTEGER,
  MolMas REAL,
  Slb REAL,
  SlbTemp REAL
);

-- One row per metabolite name (found by name, else appended).
CREATE TABLE metab (
  name TEXT,
  inform TEXT,
  fconvert REAL,
  koc REAL,
  halflife REAL,
  tref REAL,
  vap REAL,
  vptemp REAL,
  pf INTEGER,
  expb REAL,
  tresp REAL,
  freund REAL,
  diffusion REAL,
  fstar REAL,
  MolMas REAL,
  Slb REAL,
  SlbTemp REAL
);

// Reads a LAS file (argument 1) with an independent reader and writes what it understood as
// JSON to the file of argument 2.
'use strict';
const fs = require('fs');
const { Las } = require('las-js');

async function main() {
  const text = fs.readFileSync(process.argv[2], { encoding: 'latin1' });
  const las = new Las(text, { loadFile: false });
  const out = {
    version: await las.version(),
    wrap: await las.wrap(),
    header: await las.header(),
    rowCount: await las.rowCount(),
    columnCount: await las.columnCount(),
    data: await las.data(),
  };
  fs.writeFileSync(process.argv[3], JSON.stringify(out));
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack ? e.stack : e) + '\n');
  process.exit(1);
});

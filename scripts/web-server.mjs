// Serves the game's page (build/web/www) over HTTP, compressed when the
// browser takes it (brotli, else gzip). Usage: node scripts/web-server.mjs DIR [--host H] [--port P]
// (127.0.0.1:8080 unless told otherwise; port 0 picks a free one). Prints the
// address once it listens. Also imported by the browser test.
//
// It serves regular files inside DIR only: a link that leads out of it, a
// folder, a FIFO or a device is "not found". A request that goes wrong is
// answered on its own and never stops the server. Files are compressed in the
// background (every file of the page once it listens, and again when one
// changes); until a file's compressed form is ready it is sent as it is, so no
// request waits on the compressor.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import util from 'node:util';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json', '.ico': 'image/x-icon',
};

const compressors = {
  br: (bytes) => util.promisify(zlib.brotliCompress)(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }),
  gzip: (bytes) => util.promisify(zlib.gzip)(bytes, { level: 9 }),
};

class NotFound extends Error {}

// The regular file a request names, open, with its stat; NotFound for
// anything else. The path is resolved with every link followed, then held to
// the folder; opening never waits (a FIFO put there after the check is refused
// by its stat).
async function openInside(root, name) {
  const asked = path.resolve(root, '.' + path.posix.normalize('/' + name));
  if (!asked.startsWith(root + path.sep)) throw new NotFound();
  let real;
  try {
    real = await fs.promises.realpath(asked);
  } catch {
    throw new NotFound();
  }
  if (!real.startsWith(root + path.sep)) throw new NotFound();
  let handle;
  try {
    handle = await fs.promises.open(real, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK | fs.constants.O_NOFOLLOW);
  } catch {
    throw new NotFound();
  }
  try {
    const stat = await handle.stat();
    if (!stat.isFile()) throw new NotFound();
    return { handle, stat, file: real };
  } catch (error) {
    await handle.close();
    throw error;
  }
}

export function serve(root, { host = '127.0.0.1', port = 8080 } = {}) {
  root = fs.realpathSync(path.resolve(root));
  // encoding + ' ' + file -> { stamp, bytes, made }: bytes null until the
  // promise made settles.
  const compressed = new Map();
  const stampOf = (stat) => `${stat.size} ${stat.mtimeMs}`;

  // The entry for this version of the file, its compression started if it was not.
  const entryFor = (encoding, file, stat, bytes) => {
    const key = encoding + ' ' + file;
    const stamp = stampOf(stat);
    const known = compressed.get(key);
    if (known && known.stamp === stamp) return known;
    const entry = { stamp, bytes: null };
    entry.made = compressors[encoding](bytes).then((out) => {
      entry.bytes = out;
    }, () => {
      if (compressed.get(key) === entry) compressed.delete(key);  // tried again on the next request
    });
    compressed.set(key, entry);
    return entry;
  };

  async function answer(req, res) {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(404).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.includes('\0')) {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    let opened;
    try {
      opened = await openInside(root, name);
    } catch (error) {
      if (!(error instanceof NotFound)) throw error;
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    let bytes;
    try {
      bytes = await opened.handle.readFile();
    } finally {
      await opened.handle.close();
    }
    const headers = { 'Content-Type': types[path.extname(opened.file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding' };
    const accepts = req.headers['accept-encoding'] || '';
    const encoding = /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : '';
    const packed = encoding && entryFor(encoding, opened.file, opened.stat, bytes).bytes;
    if (packed) {
      bytes = packed;
      headers['Content-Encoding'] = encoding;
    }
    headers['Content-Length'] = bytes.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : bytes);
  }

  // Every file of the page, compressed one after another once the server listens.
  async function compressAhead() {
    const files = [];
    const walk = async (folder, depth) => {
      for (const entry of await fs.promises.readdir(folder, { withFileTypes: true })) {
        const full = path.join(folder, entry.name);
        if (entry.isFile()) files.push(full);
        else if (entry.isDirectory() && depth < 8) await walk(full, depth + 1);
      }
    };
    await walk(root, 0);
    for (const file of files) {
      let stat, bytes;
      try {
        stat = await fs.promises.stat(file);
        bytes = await fs.promises.readFile(file);
      } catch {
        continue;  // gone since: a request will compress what is there then
      }
      for (const encoding of Object.keys(compressors)) {
        if (!server.listening) return;
        await entryFor(encoding, file, stat, bytes).made;
      }
    }
  }

  const server = http.createServer((req, res) => {
    answer(req, res).catch((error) => {
      console.error(`web-server: ${req.method} ${req.url}: ${error.message}`);
      if (!res.headersSent) res.writeHead(500, { 'Content-Type': 'text/plain' }).end('server error\n');
      else res.destroy();
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      compressAhead().catch((error) => console.error(`web-server: compressing ahead: ${error.message}`));
      resolve(server);
    });
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const args = process.argv.slice(2);
  const option = (flag, fallback) => {
    const i = args.indexOf(flag);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const root = args.find((a, i) => !a.startsWith('--') && (i === 0 || !args[i - 1].startsWith('--')));
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('web-server: no page to serve (build it first: bash scripts/play.sh --web)');
    process.exit(2);
  }
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('web-server: --port needs a number from 0 to 65535');
    process.exit(2);
  }
  serve(root, { host, port }).then((server) => {
    const at = server.address();
    const shown = at.address.includes(':') ? `[${at.address}]` : at.address;
    console.log(`Ravelwick is at http://${shown}:${at.port}/  (Ctrl+C stops it)`);
  }, (error) => {
    console.error(`web-server: cannot listen on ${host}:${port}: ${error.message}`);
    process.exit(1);
  });
}

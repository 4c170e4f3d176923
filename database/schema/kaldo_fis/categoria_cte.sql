-- Categories of CT-e: manual ones are paper documents; those issued outside
-- the system are never sent to the document server.
CREATE TABLE kaldo_fis.categoria_cte (
  id_categoria_cte numeric NOT NULL,
  descricao varchar(100),
  documento_manual numeric DEFAULT 0,
  documento_emitido_fora_sistema numeric,
  CONSTRAINT categoria_cte_pkey PRIMARY KEY (id_categoria_cte)
);

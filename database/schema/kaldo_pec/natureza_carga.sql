-- Cargo natures of the freight bills, with what their titles fix.
CREATE TABLE kaldo_pec.natureza_carga (
  id_natureza_carga numeric NOT NULL,
  descricao varchar(60),
  situacao varchar(1),              -- I inactive
  inclui_titulo_pagar numeric,
  codigo_empenho_pagar numeric,
  codigo_empenho_receber numeric,
  objeto_custo_pagar numeric,
  objeto_custo_receber numeric,
  CONSTRAINT natureza_carga_pkey PRIMARY KEY (id_natureza_carga)
);

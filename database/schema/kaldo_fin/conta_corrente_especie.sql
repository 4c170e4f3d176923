CREATE TABLE kaldo_fin.conta_corrente_especie (
  id_especie_cobranca numeric,
  codigo_empresa numeric,
  sequencial_conta_corrente numeric
);
